#pragma once

namespace Tarlow {

/// The "type" of a chat event.
enum ChatMessageType : int { CHAT_MESSAGE_PRESET = 1, CHAT_MESSAGE_EMOJI = 2, CHAT_MESSAGE_TEXT = 3 };

}  // namespace Tarlow
