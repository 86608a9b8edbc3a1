/*
 * Makes the text labels, emoji and buttons that the chat's views have in common. The label comes
 * first and the box height is worked out from it, so measuring and drawing agree.
 */
#include "social/ChatParts.h"

#include <cmath>

#include "core/GameController.h"
#include "engine/base/Strings.h"

namespace Tarlow {
namespace {

constexpr TextStyle kSaid{.size = 25, .textColour = {102, 94, 194}, .lineSpacing = -5};
constexpr float kBoxStep = 30;

constexpr TextStyle kQuickMessage{.size = 45, .shrinks = true};
constexpr float kQuickMessageMargin = 20;
constexpr float kQuickMessageHeight = 56;

}  // namespace

Label* chatText(const std::string& text) {
    Label* said = playersWords(text, kSaid);
    // The label is measured unwrapped first; a fixed box from the start would make short bubbles
    // as wide as long ones.
    if (said->getContentSize().width > kChatTextWidth) said->setBox({kChatTextWidth, 0});
    return said;
}

float chatBoxHeight(float leastHeight, const Label* text) {
    // Only whole steps of 30 count. With a least height of 60, a text 25 high leaves 60, and one
    // 70 high gives 120.
    return leastHeight + kBoxStep * std::floor(text->getContentSize().height / kBoxStep);
}

Skeleton* emojiSkeleton(int index) {
    return make<Skeleton>(formatted("res/Emoji/%d/%s", index, game().getEmojiName(index).c_str()));
}

ZLayer::ZButton* quickMessageButton(const std::string& text, Size size, ZLayer::ZButton::Callback onClick) {
    auto* button = zooming(ZLayer::ZButton::createSpriteZButton("Common", "rowBase", std::move(onClick)));
    button->setNineSlice();
    button->setContentSize(size);
    button->setTitle(label(text, kQuickMessage.within({size.width - kQuickMessageMargin, kQuickMessageHeight})));
    return button;
}

}  // namespace Tarlow
