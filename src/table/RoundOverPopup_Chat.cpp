// The quick chat over the result.
#include "core/screen/Buttons.h"
#include "engine/io/Files.h"
#include "framework/NotYetBuilt.h"
#include "server/SocketManager.h"
#include "social/ChatMessage.h"
#include "table/OnlineGame.h"
#include "table/RoundOverPopup.h"

namespace Tarlow {
namespace {

constexpr float kPresetGap = 13;
constexpr float kPresetMargin = 20;
constexpr TextStyle kPreset{.size = 45, .shrinks = true};
constexpr int kEmojiBubbleTag = 2021;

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
        if (!isChatAllowed) disableChatBtn();
        return chatBtn;
    }
    if (element.is("Rect", "Base_Arrow")) {
        Sprite* base = nineSlice("Common/Base_Arrow.png", element.size);
        base->setFlipped(true, false);
        return addOnChatLayer(base, element.position);
    }
    if (element.is("Rect", "rowBase")) addPresets(element);
    return nullptr;
}

void RoundOverPopup::addPresets(const ZLayer::LayoutData& element) {
    Vec2 position = element.position;
    for (const Value& preset : chatPresets()) {
        const std::string text = preset.asString();
        auto* button = zooming(ZLayer::ZButton::createSpriteZButton(
            "Common", "rowBase", [this, text](ZLayer::ZButton*) { HD_onPresetClick(text); }));
        button->setNineSlice();
        button->setContentSize(element.size);
        button->setTitle(label(text, kPreset.within({element.size.width - kPresetMargin, element.size.height})));
        addOnChatLayer(button, position);
        position.y -= element.size.height + kPresetGap;
    }
}

Node* RoundOverPopup::addOnChatLayer(Node* node, Vec2 position) {
    if (!chatLayer) addChild(chatLayer = hidden(make<Node>()));
    return addTo(chatLayer, node, position);
}

void RoundOverPopup::disableChatBtn() {
    isChatAllowed = false;
    if (chatBtn) restyle(chatBtn, "Common/btn_chat_disable.png", false);
    if (chatLayer) chatLayer->setVisible(false);
}

void RoundOverPopup::HD_chatBtnClick(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    chatLayer->setVisible(!chatLayer->isVisible());
}

void RoundOverPopup::HD_onPresetClick(const std::string& text) {
    logPopupClick("EmojiPopup");
    sockets().emit(EMIT_IN_GAME_CHAT, {{"type", CHAT_MESSAGE_PRESET},
                                       {"index", 1},
                                       {"msg", text},
                                       {"senderIndex", playerSeat},
                                       {"receiverIndex", 1}});
    chatLayer->setVisible(false);
}

void RoundOverPopup::onInGameChatListener(const std::string& json) {
    const ValueMap message = readMessage(json);
    const int type = message["type"].asInt();
    const int sender = message["senderIndex"].asInt();
    const std::string senderId = game().seatedPlayer(sender)->getStrValueFor(PlayerDetailVO::kId);
    if (!isSeat(sender) || senderId.empty() || mutedIds.contains(senderId)) return;

    // There is one emoji at a time, and one text for each sender.
    const bool isTypingMuted = game().playerVO->getBoolValueFrom(PlayerDetailVO::kSettings, PlayerDetailVO::kChatMute);
    if (type == CHAT_MESSAGE_EMOJI) {
        removeChild(getChildByTag(kEmojiBubbleTag));
        notYetBuilt("ChatBubble");  // Of "index", 150 x 100, 80 above the sender's column picture, with that tag.
    } else if (type == CHAT_MESSAGE_PRESET || (type == CHAT_MESSAGE_TEXT && !isTypingMuted)) {
        removeChild(getChildByName(senderId));
        notYetBuilt("ChatBubble");  // Of "msg", likewise, with that name.
    }
}

}  // namespace Tarlow
