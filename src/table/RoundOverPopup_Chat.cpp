// The quick chat over the result.
#include "core/screen/Buttons.h"
#include "engine/io/Files.h"
#include "framework/ZProfilePic.h"
#include "social/ChatBubble.h"
#include "social/ChatMessage.h"
#include "social/ChatParts.h"
#include "table/OnlineGame.h"
#include "table/RoundOverPopup.h"

namespace Tarlow {
namespace {

constexpr float kPresetGap = 13;
constexpr Vec2 kBubbleLift{0, 80};
constexpr int kEmojiBubbleTag = 2021;

// A list in the global configuration comes first. If that section is missing or is no list, the
// presets are read from the bundled file, and an unreadable file is treated as empty text.
ValueVector chatPresets() {
    constexpr const char* kSection = "result_chat_presets";
    if (const Value& configured = game().globalConfigVO->section(kSection); configured.isVector())
        return configured.asVector();
    return readMessage(files().read("res/ConfigConstant").value_or(""))[kSection].asVector();
}

}  // namespace

Node* RoundOverPopup::buildChatPart(const ZLayer::LayoutData& element) {
    if (element.is("Button2", "btn_chat")) {
        chatBtn = add(zooming(spriteButton(element, &RoundOverPopup::HD_chatBtnClick)), element);
        // The table may have forbidden the chat before this button was built, so the stored flag
        // is applied to it now.
        if (!isChatAllowed) disableChatBtn();
        return chatBtn;
    }
    if (element.is("Rect", "Base_Arrow")) {
        Sprite* base = nineSlice("Common/Base_Arrow.png", element.size);
        base->setFlipped(true, false);
        return addOnChatLayer(base, element.position);
    }
    // This element only lends its position and size to the presets and gets no node of its own.
    if (element.is("Rect", "rowBase")) addPresets(element);
    return nullptr;
}

void RoundOverPopup::addPresets(const ZLayer::LayoutData& element) {
    Vec2 position = element.position;
    for (const Value& preset : chatPresets()) {
        const std::string text = preset.asString();
        // The text is captured by value because the loop's variable is gone by the time of the
        // click.
        const auto onClick = [this, text](ZLayer::ZButton*) { HD_onPresetClick(text); };
        addOnChatLayer(quickMessageButton(text, element.size, onClick), position);
        // Rows go downwards: with buttons 60 high each one stands 60 + 13 = 73 below the last.
        position.y -= element.size.height + kPresetGap;
    }
}

// The layer is created hidden by whichever part comes first, so the arrow and the presets may come
// in any order and are shown or hidden together.
Node* RoundOverPopup::addOnChatLayer(Node* node, Vec2 position) {
    if (!chatLayer) addChild(chatLayer = hidden(make<Node>()));
    return addTo(chatLayer, node, position);
}

// Works before the chat is built as well: the flag is kept for buildChatPart, and an open layer is
// closed.
void RoundOverPopup::disableChatBtn() {
    isChatAllowed = false;
    if (chatBtn) restyle(chatBtn, "Common/btn_chat_disable.png", false);
    if (chatLayer) chatLayer->setVisible(false);
}

void RoundOverPopup::HD_chatBtnClick(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    chatLayer->setVisible(!chatLayer->isVisible());
}

// Sends the text and closes the layer. No bubble is added here; bubbles are made in
// onInGameChatListener.
void RoundOverPopup::HD_onPresetClick(const std::string& text) {
    logPopupClick("EmojiPopup");
    ChatMessage{CHAT_MESSAGE_PRESET, playerSeat, text}.send();
    chatLayer->setVisible(false);
}

void RoundOverPopup::onInGameChatListener(const std::string& json) {
    const std::optional<ChatMessage> message = ChatMessage::accept(json, mutedIds);
    // Messages that are not accepted, given the muted ids, are dropped, and so are those from a
    // seat without a column.
    if (!message) return;
    const int column = getIndex(message->senderIndex);
    if (column < 0) return;

    // There is one emoji at a time, and one text for each sender.
    auto* bubble = make<ChatBubble>(!message->isEmoji(), message->text, message->index);
    // An emoji is found again by one shared tag, a text by its sender's id. A new emoji thus
    // replaces anybody's, while a new text replaces only the same sender's.
    if (message->isEmoji()) {
        bubble->setTag(kEmojiBubbleTag);
        removeChild(getChildByTag(kEmojiBubbleTag));
    } else {
        bubble->setName(game().seatedPlayer(message->senderIndex)->getStrValueFor(PlayerDetailVO::kId));
        removeChild(getChildByName(bubble->getName()));
    }
    // The new bubble joins the popup last, so the searches above can find only the older one.
    add(bubble, columnPics[column]->getPosition() + kBubbleLift);
}

}  // namespace Tarlow
