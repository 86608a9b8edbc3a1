#include "social/ChatBubble.h"

#include "social/ChatParts.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor chatBubbleAssetList{.plistList = {"ChatWindow/ChatWindow.plist"}};

constexpr float kShowTime = 3;
constexpr float kFadeTime = 1;

constexpr float kTextMargins = 50;
/// The box grows upwards from this far below its element.
constexpr float kBoxDrop = 25;
constexpr Size kEmojiBox{200, 175};
constexpr Vec2 kEmojiLift{0, 60};
constexpr float kEmojiScale = 0.8f;

}  // namespace

ChatBubble::ChatBubble(bool isText, std::string text, int emojiIndex, Size size)
    : GameWidget(chatBubbleAssetList, size), isText(isText), emojiIndex(emojiIndex), text(std::move(text)) {
    setCascadeOpacity(true);
}

void ChatBubble::WidgetAssetsLoaded() {
    GameWidget::WidgetAssetsLoaded();
    LoadLayout("ChatBubble", "ChatWindow");
    runAction(sequence(delay(kShowTime), fadeOut(kFadeTime), removeSelf()));
    game().playSFX("sounds/29_CalloutSFX.mp3");
}

Node* ChatBubble::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "Chat_Box")) return addBox(element);
    if (element.is("Label", "msg") && !isText) return addEmoji(element);
    return nullptr;
}

Node* ChatBubble::addBox(const ZLayer::LayoutData& element) {
    Label* said = chatText(text);
    const Size size = isText
                          ? Size{said->getContentSize().width + kTextMargins, chatBoxHeight(element.size.height, said)}
                          : kEmojiBox;
    const Vec2 centre = element.position + Vec2{0, size.height / 2 - kBoxDrop};
    Node* box = add(nineSlice(element.frameName(), size), centre);
    add(said, centre);
    return box;
}

Node* ChatBubble::addEmoji(const ZLayer::LayoutData& element) {
    Skeleton* emoji = add(scaled(emojiSkeleton(emojiIndex), kEmojiScale), element.position + kEmojiLift);
    emoji->setName(game().getEmojiName(emojiIndex));
    emoji->play(0, "Animation", true);
    return emoji;
}

}  // namespace Tarlow
