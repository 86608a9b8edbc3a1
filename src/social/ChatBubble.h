#pragma once

#include "core/screen/Screen.h"

namespace Tarlow {

/// A speech bubble with a text or an animated emoji. It shows for a few seconds and removes itself.
class ChatBubble : public GameWidget {
public:
    static constexpr Size kSize{150, 100};

    ChatBubble(bool isText, std::string text, int emojiIndex, Size size = kSize);

private:
    void WidgetAssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addBox(const ZLayer::LayoutData& element);
    Node* addEmoji(const ZLayer::LayoutData& element);

    const bool isText;
    const int emojiIndex;
    const std::string text;
};

}  // namespace Tarlow
