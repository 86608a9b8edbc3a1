#pragma once

#include <optional>

#include "core/screen/Screen.h"

namespace engine {
class ScrollView;
}

namespace Tarlow {

struct ChatMessage;

/// Sends an emoji or a quick message with one tap.
class EmojiPopup : public GamePopup {
public:
    EmojiPopup(int senderSeatIndex, int receiverSeatIndex);

    /// Lifts the panel, now or once it is built, so that its bottom edge stays above `worldY` (the top of the user's
    /// cards), which would otherwise lose their ranks under it on taller screens.
    void keepAbove(float worldY);

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    void addEmojis(Size buttonSize);
    Node* addQuickMessages(const ZLayer::LayoutData& element);

    void HD_onEmojiClick(int emojiIndex);
    void HD_onPresetClick(int number, const std::string& text);
    void HD_onCloseBtnClick(ZLayer::ZButton*) { popups().dismissPopup(this); }
    void send(const ChatMessage& message, const std::string& analyticsValue);
    void liftAboveLowestEdge();

    const int senderSeatIndex;
    const int receiverSeatIndex;
    ScrollView* emojiScrollView = nullptr;
    std::optional<float> lowestEdge;
};

}  // namespace Tarlow
