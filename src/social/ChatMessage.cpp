#include "social/ChatMessage.h"

#include <algorithm>

#include "core/GameController.h"
#include "core/data/PlayerDetailVO.h"
#include "engine/base/Strings.h"
#include "server/SocketManager.h"
#include "table/OnlineGame.h"

namespace Tarlow {
namespace {

/// More than can be typed, since the word filter may lengthen a text.
constexpr std::size_t kMostCharactersShown = 100;

/// A peer's text must not grow a bubble over the table, by its length or by its line feeds.
std::string fitToShow(const std::string& text) {
    std::u32string characters = decodeUtf8(text);
    std::ranges::replace_if(
        characters, [](char32_t character) { return character < U' '; }, U' ');
    if (characters.size() > kMostCharactersShown) characters.erase(kMostCharactersShown).append(U"...");
    return std::string(trimmed(encodeUtf8(characters)));
}

}  // namespace

std::optional<ChatMessage> ChatMessage::accept(const std::string& json, const std::set<std::string>& mutedIds) {
    const ValueMap event = readMessage(json);
    const std::optional<int> seat = seatIn(event["senderIndex"]);
    if (!seat) return {};
    const std::string senderId = game().seatedPlayer(*seat)->getStrValueFor(PlayerDetailVO::kId);
    if (senderId.empty() || mutedIds.contains(senderId)) return {};

    const auto type = static_cast<ChatMessageType>(event["type"].asInt());
    const int emoji = event["index"].asInt();
    if (type == CHAT_MESSAGE_EMOJI && emoji >= 0 && emoji < kEmojiCount) return ChatMessage{type, *seat, "", emoji};
    // A quick message is a configured text, and each reader sees it in their own language.
    if (type == CHAT_MESSAGE_PRESET)
        return ChatMessage{type, *seat, fitToShow(game().getLanguageString(event["msg"].asString()))};
    if (type == CHAT_MESSAGE_TEXT && !isChatSwitchedOff())
        return ChatMessage{type, *seat, fitToShow(event["msg"].asString())};
    return {};
}

void ChatMessage::send() const {
    sockets().emit(EMIT_IN_GAME_CHAT, {{"type", type},
                                       {"index", index},
                                       {"msg", text},
                                       {"senderIndex", senderIndex},
                                       {"receiverIndex", receiverIndex}});
}

bool isChatSwitchedOff() {
    return game().playerVO->getBoolValueFrom(PlayerDetailVO::kSettings, PlayerDetailVO::kChatMute);
}

}  // namespace Tarlow
