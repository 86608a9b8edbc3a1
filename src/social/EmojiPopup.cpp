/*
 * Offers a scrolling grid of emojis and a grid of configured quick messages, and sends the one
 * that is tapped. Both kinds of tap end in `send`, which logs, emits and closes, so one opening
 * yields one message. The panel can also be told to stay above a given height on the screen,
 * before or after it has been built.
 */
#include "social/EmojiPopup.h"

#include "core/screen/Grid.h"
#include "engine/base/Strings.h"
#include "social/ChatMessage.h"
#include "social/ChatParts.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor emojiPopupAssetList{.plistList = {"EmojiPopup/EmojiPopup.plist"}};

constexpr const char* kAnalyticsName = "EmojiPopup";

constexpr int kEmojiColumns = 3;
constexpr Size kEmojiCell{85, 85};
constexpr float kEmojiScale = 0.45f;

constexpr int kPresetColumns = 2;
constexpr Size kPresetStep{225, 95};

/// Between the panel and the cards under it, on the screen.
constexpr float kHandGap = 4;

}  // namespace

EmojiPopup::EmojiPopup(int senderSeatIndex, int receiverSeatIndex)
    : GamePopup(emojiPopupAssetList, POPUP_ID_EMOJI),
      senderSeatIndex(senderSeatIndex),
      receiverSeatIndex(receiverSeatIndex) {
    init(false);
    setTransperancy(0);
}

void EmojiPopup::AssetsLoaded() {
    logPopupShown(kAnalyticsName);
    GamePopup::AssetsLoaded();
    LoadLayout("EmojiPopup");
    SetPopupBGForOutSideClickClose(getLayoutObjectByName("EmojiPopup/Base_Arrow"));
    listenForBackKey(this, [this] { HD_onCloseBtnClick(nullptr); });
    // Applies an edge that was given before the panel existed.
    liftAboveLowestEdge();
}

void EmojiPopup::keepAbove(float worldY) {
    lowestEdge = worldY;
    liftAboveLowestEdge();
}

void EmojiPopup::liftAboveLowestEdge() {
    Node* base = getLayoutObjectByName("EmojiPopup/Base_Arrow");
    // Whichever comes last, the panel or the edge, does the lifting; the earlier call ends here.
    if (!base || !lowestEdge) return;
    // With the edge at 200 and the panel's bottom at 180, the lift is 200 + 4 - 180 = 24. A bottom
    // at 210 gives -6, and the panel stays, since it is never lowered. Once lifted, the same edge
    // gives 0, so repeated calls do not add up.
    const float lift = *lowestEdge + kHandGap - base->getWorldBounds().bottom();
    if (lift > 0) setPosition(getPosition() + Vec2{0, lift});
}

Node* EmojiPopup::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Button", "close")) return add(stateButton(element, &EmojiPopup::HD_onCloseBtnClick), element);
    // This has to be built before "emojiRect", whose emojis are placed inside it.
    if (element.is("Rect", "scrollArea")) return emojiScrollView = add(scrollView(element.size), element);
    if (element.is("Rect", "rowBase")) return addQuickMessages(element);
    // This element only lends its size to the emoji buttons and gets no node of its own.
    if (element.is("Rect", "emojiRect")) addEmojis(element.size);
    return nullptr;
}

void EmojiPopup::addEmojis(Size buttonSize) {
    // 13 emojis in 3 columns make five rows, the last with a single emoji.
    const auto centres = layOutGrid(emojiScrollView, kEmojiCount, kEmojiColumns, kEmojiCell);
    for (int i = 0; i < kEmojiCount; ++i) {
        const Vec2 position = centres[i];
        const auto onClick = [this, i](ZLayer::ZButton*) { HD_onEmojiClick(i); };
        Node* button =
            addTo(emojiScrollView, ZLayer::ZButton::createSpriteZButton("Common", "EmojiBase", onClick), position);
        button->setContentSize(buttonSize);
        button->setName(formatted("emoji_%d", i));
        // The emoji is added after its button, at the same centre, so it is drawn on top. As a
        // sibling, it is unaffected by the button's size.
        addTo(emojiScrollView, scaled(emojiSkeleton(i), kEmojiScale), position)->play(0, "Idle");
    }
}

Node* EmojiPopup::addQuickMessages(const ZLayer::LayoutData& element) {
    Node* grid = add(make<Node>(), element);
    const ValueVector& presets = game().globalConfigVO->section("chat_presets").asVector();
    for (int i = 0; i < std::ssize(presets); ++i) {
        const std::string text = presets[i].asString();
        const int row = i / kPresetColumns;
        // The number and text are captured by value, because the handler runs long after the
        // loop's variables are gone.
        const auto onClick = [this, i, text](ZLayer::ZButton*) { HD_onPresetClick(i, text); };
        // Offsets count from the element's own position, filling each row before the next. Message
        // 3 is in row 1, column 1, so it stands at 225, -95.
        addTo(grid, quickMessageButton(text, element.size, onClick),
              Vec2{i % kPresetColumns * kPresetStep.width, -row * kPresetStep.height});
    }
    return grid;
}

void EmojiPopup::HD_onEmojiClick(int emojiIndex) {
    send({CHAT_MESSAGE_EMOJI, senderSeatIndex, "", emojiIndex, receiverSeatIndex}, formatted("emoji_%d", emojiIndex));
}

void EmojiPopup::HD_onPresetClick(int number, const std::string& text) {
    // The configured text is sent as it is, and `ChatMessage::accept` looks it up in the reader's
    // language. The receiver keeps its default, as a quick message is not aimed at one player.
    send({CHAT_MESSAGE_PRESET, senderSeatIndex, text}, formatted("pretext_%d", number));
}

void EmojiPopup::send(const ChatMessage& message, const std::string& analyticsValue) {
    logPopupClick(kAnalyticsName);
    game().logEvent("emoji", analyticsValue, "emoji");
    message.send();
    popups().dismissPopup(this);
}

}  // namespace Tarlow
