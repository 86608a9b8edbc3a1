#pragma once

#include "core/screen/Screen.h"

namespace Tarlow {

/// A speech bubble with a text or an animated emoji. It shows for a few seconds and removes itself.
class ChatBubble : public GameWidget {
public:
    static constexpr Size kSize{150, 100};

    /// Where the box stands from the point that the bubble is placed at; its tail points back there.
    enum class Opening { Up, Right, Left };

    ChatBubble(bool isText, std::string text, int emojiIndex, Size size = kSize);

    /// Before the bubble is added: it builds itself then.
    void setOpening(Opening towards) { opening = towards; }

private:
    void WidgetAssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addBox(const ZLayer::LayoutData& element);
    /// In the box, which the layout builds first.
    Node* addEmoji();
    void turnTail();

    const bool isText;
    const int emojiIndex;
    const std::string text;
    Opening opening = Opening::Up;
    /// Where the bubble was placed, in its own space, and the middle of its box.
    Vec2 point;
    Vec2 boxCentre;
};

}  // namespace Tarlow
