#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A box that a tap ticks and clears. Ticked, it shows its second picture over the first.
class CheckBox : public Widget {
public:
    CheckBox(const SpriteFrame& box, SpriteFrame tick);

    bool isSelected() const { return tick_->isVisible(); }
    /// Tells nobody.
    void setSelected(bool selected) { tick_->setVisible(selected); }
    /// Called after a tap, with the new state.
    void setOnChange(std::function<void(bool selected)> onChange) { onChange_ = std::move(onChange); }

protected:
    void onTouch(TouchPhase phase, const Touch& touch) override;

private:
    RefPtr<Sprite> tick_;
    std::function<void(bool)> onChange_;
};

}  // namespace engine
