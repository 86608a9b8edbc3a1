#pragma once

#include <optional>
#include <set>
#include <string>

namespace Tarlow {

/// The "type" of a chat event.
enum ChatMessageType : int { CHAT_MESSAGE_PRESET = 1, CHAT_MESSAGE_EMOJI = 2, CHAT_MESSAGE_TEXT = 3 };

inline constexpr int kEmojiCount = 13;

/// What a player says at a table. The sender sees it as everybody does, when the service sends it back.
struct ChatMessage {
    ChatMessageType type;
    int senderIndex;
    std::string text = {};
    /// The emoji's number.
    int index = 1;
    int receiverIndex = 1;

    /// Nothing for an event that is malformed or that the user has muted. The text is made fit for a bubble.
    static std::optional<ChatMessage> accept(const std::string& json, const std::set<std::string>& mutedIds);

    void send() const;
    bool isEmoji() const { return type == CHAT_MESSAGE_EMOJI; }
};

/// Whether the user has switched typed chat off in the settings.
bool isChatSwitchedOff();

}  // namespace Tarlow
