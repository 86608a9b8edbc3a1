/*
 * Translates between text frames and packets, and keeps no state. Decoding peels off one type
 * digit for Engine.IO and, inside a message, a second one for Socket.IO; events and
 * acknowledgements then go through a shared list reader. An empty result makes the client close
 * the connection, whereas Unused lets it carry on.
 */
#include "socketio/Packet.h"

#include <charconv>

#include "engine/io/Json.h"

namespace socketio {
namespace {

using namespace engine;
using enum Packet::Type;

std::optional<Packet> decodeHandshake(std::string_view json) {
    const Value data = parseJson(json).value_or(Value{});
    // The client adds the two up as its limit for silence, so neither may be zero or negative.
    if (data["pingInterval"].asInt() <= 0 || data["pingTimeout"].asInt() <= 0) return std::nullopt;
    return Packet{Handshake, data};
}

/// An optional id, then a JSON list.
std::optional<Packet> decodeList(Packet::Type type, std::string_view text) {
    Packet packet{type};
    // For 7["ok"] this reads id 7 and leaves the list. Without digits the id stays 0 and the whole
    // text is left.
    const auto [rest, noId] = std::from_chars(text.data(), text.data() + text.size(), packet.id);
    packet.data = parseJson({rest, text.data() + text.size()}).value_or(Value{});
    // An acknowledgement needs an id and a list, which may be empty. An event needs a name in
    // front, and its id is optional.
    const bool isWhole = type == Ack ? noId == std::errc{} && packet.data.isVector() : packet.data.at(0).isString();
    return isWhole ? std::optional(std::move(packet)) : std::nullopt;
}

std::optional<Packet> decodeMessage(std::string_view message) {
    if (message.empty()) return std::nullopt;
    const std::string_view rest = message.substr(1);
    // A slash after the type digit starts the name of another namespace.
    if (rest.starts_with('/')) return Packet{Unused};
    switch (message.front()) {
        case '0': return Packet{Joined};
        case '1':
        case '4': return Packet{Goodbye};
        case '2': return decodeList(Event, rest);
        case '3': return decodeList(Ack, rest);
        case '5':
        case '6': return Packet{Unused};
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<Packet> decodePacket(std::string_view frame) {
    if (frame.empty()) return std::nullopt;
    switch (frame.front()) {
        case '0': return decodeHandshake(frame.substr(1));
        case '1': return Packet{Goodbye};
        case '2': return Packet{Ping};
        case '4': return decodeMessage(frame.substr(1));
        case '3':
        case '5':
        case '6': return Packet{Unused};
        default: return std::nullopt;
    }
}

std::string eventFrame(int id, const std::string& name, ValueVector arguments) {
    arguments.insert(arguments.begin(), name);
    // Id 3, the name "move" and the argument 1 give 423["move",1].
    return "42" + std::to_string(id) + toJson(std::move(arguments));
}

}  // namespace socketio
