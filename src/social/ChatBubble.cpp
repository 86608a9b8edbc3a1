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
/// A box that opens sideways stands this far from its point, which its tail's tip touches.
constexpr float kSideGap = 18;
constexpr float kTailDepth = 14;

}  // namespace

ChatBubble::ChatBubble(bool isText, std::string text, int emojiIndex, Size size)
    : GameWidget(chatBubbleAssetList, size), isText(isText), emojiIndex(emojiIndex), text(std::move(text)) {
    setCascadeOpacity(true);
}

void ChatBubble::WidgetAssetsLoaded() {
    GameWidget::WidgetAssetsLoaded();
    LoadLayout("ChatBubble", "ChatWindow");
    if (opening != Opening::Up) turnTail();
    runAction(sequence(delay(kShowTime), fadeOut(kFadeTime), removeSelf()));
    game().playSFX("sounds/29_CalloutSFX.mp3");
}

Node* ChatBubble::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "Chat_Box")) return addBox(element);
    if (element.is("Label", "msg") && !isText) return addEmoji();
    return nullptr;
}

Node* ChatBubble::addBox(const ZLayer::LayoutData& element) {
    Label* said = chatText(text);
    const Size size = isText
                          ? Size{said->getContentSize().width + kTextMargins, chatBoxHeight(element.size.height, said)}
                          : kEmojiBox;
    const float side = opening == Opening::Right ? 1 : -1;
    point = element.position;
    boxCentre = opening == Opening::Up ? element.position + Vec2{0, size.height / 2 - kBoxDrop}
                                       : element.position + Vec2{side * (kSideGap + size.width / 2), 0};
    Node* box = add(nineSlice(element.frameName(), size), boxCentre);
    add(said, boxCentre);
    return box;
}

/// The tail is drawn pointing down; a box that opens sideways turns it towards its point.
void ChatBubble::turnTail() {
    Node* tail = getLayoutObjectByName("ChatBubble/Chat_Tail");
    if (!tail) return;
    const float side = opening == Opening::Right ? 1 : -1;
    tail->setRotation(side * 90);
    tail->setPosition(point + Vec2{side * kTailDepth, 0});
}

Node* ChatBubble::addEmoji() {
    // As high in its box as the box of a bubble that opens upwards sets it.
    const Vec2 inBox = kEmojiLift - Vec2{0, kEmojiBox.height / 2 - kBoxDrop};
    Skeleton* emoji = add(scaled(emojiSkeleton(emojiIndex), kEmojiScale), boxCentre + inBox);
    emoji->setName(game().getEmojiName(emojiIndex));
    emoji->play(0, "Animation", true);
    return emoji;
}

}  // namespace Tarlow
