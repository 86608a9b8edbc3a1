#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A picture with a title that reports a touch released on it.
class Button : public Widget {
public:
    Button(SpriteFrame normal, SpriteFrame pressed, SpriteFrame dimmed);

    void setOnClick(std::function<void()> onClick) { onClick_ = std::move(onClick); }
    void setFrames(SpriteFrame normal, SpriteFrame pressed, SpriteFrame dimmed);

    /// A button that is not bright shows its dimmed frame and still takes taps.
    bool isBright() const { return bright_; }
    void setBright(bool bright);
    /// Also makes it bright or not.
    void setEnabled(bool enabled) override;
    /// Whether picture and title swell while it is pressed.
    void setPressZoom(bool zooms) { zooms_ = zooms; }

    /// Stretches the picture, and centres the title again.
    void setContentSize(Size size) override;
    /// Stretches only `centre`, in pixels of the frame from its top left; the middle third when it is not given.
    void setNineSlice(std::optional<Rect> centre = {});
    void setGreyscale(bool greyscale) { face_->setGreyscale(greyscale); }
    void setGlobalZOrder(float zOrder) override;

    /// Always there. It may be moved and given children.
    Label* getTitle() const { return title_; }
    /// Replaces the title, at the centre.
    void setTitle(Label* title);
    /// Removes what was added to the button; its picture and title stay.
    void removeAllChildren() override;

protected:
    void onTouch(TouchPhase phase, const Touch& touch) override;

private:
    void setPressed(bool pressed);
    void showFrame();

    SpriteFrame normal_;
    SpriteFrame pressedFrame_;
    SpriteFrame dimmed_;
    /// Holds the face and the title behind the button's other children, and does the zooming.
    RefPtr<Node> body_;
    RefPtr<Sprite> face_;
    RefPtr<Label> title_;
    std::function<void()> onClick_;
    bool bright_ = true;
    bool pressed_ = false;
    bool zooms_ = false;
    bool nineSlice_ = false;
};

}  // namespace engine
