#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Value.h"

namespace socketio {

/// One text frame from the server: an Engine.IO 4 packet, or the Socket.IO packet that it carries.
struct Packet {
    enum class Type {
        Handshake,  ///< The data is an object with the session's id and its heartbeat.
        Ping,
        Joined,
        Goodbye,  ///< Also the refusal of a join.
        Event,    ///< The data is a list: the name, then the arguments.
        Ack,      ///< The data is the list of arguments.
        Unused,   ///< Well formed, but for another namespace or another transport.
    };

    Type type;
    engine::Value data;
    /// Which emit an acknowledgement answers.
    int id = 0;
};

/// Nothing for a malformed frame.
std::optional<Packet> decodePacket(std::string_view frame);

inline constexpr const char* kJoinFrame = "40";
inline constexpr const char* kPongFrame = "3";

/// An event that asks for an acknowledgement under `id`.
std::string eventFrame(int id, const std::string& name, engine::ValueVector arguments);

}  // namespace socketio
