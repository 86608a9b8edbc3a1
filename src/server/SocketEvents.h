#pragma once

// The events of the real-time connection. On the wire each is named by its number, in decimal.
namespace ZServer {

/// What the game sends. Every one is acknowledged with {"status": 200, 201 or 400, "data": ...}.
enum Emit : int {
    EMIT_CREATE_ROOM = 1,
    EMIT_JOIN_ROOM = 2,
    EMIT_LEAVE_ROOM = 3,
    EMIT_START_GAME = 4,
    EMIT_TEST = 5,  ///< Named "test" on the wire.
    EMIT_MAKE_BID = 6,
    EMIT_THROW_CARD = 8,
    EMIT_IN_GAME_CHAT = 11,
    EMIT_TABLE_INIT = 12,
    EMIT_FRIEND_REQUEST = 16,
    EMIT_FRIEND_ACK = 17,
    EMIT_CHALLENGE_ACK = 18,
    EMIT_LEAVE_GAME = 19,
    EMIT_FIRST_GAME = 20,
    EMIT_REMATCH_GAME = 21,
    EMIT_LEVEL_CLAIM = 25,
    EMIT_USER_DETAILS = 26,
    EMIT_AUTO_TURN = 28,
    EMIT_ROOM_DETAILS = 30,
    EMIT_VIEW_RESULT = 31,
    EMIT_SEND_GIFT = 34,
    EMIT_MUTE_PLAYER = 35,
    EMIT_BUY_REMAINING_CARDS = 40,
};

/// What the service pushes.
enum SocketEvent : int {
    SOCKET_EVENT_CREATE = 1,
    SOCKET_EVENT_FRIEND_JOIN = 2,
    SOCKET_EVENT_FRIEND_LEAVE = 3,
    SOCKET_EVENT_START_GAME = 4,
    SOCKET_EVENT_ROUND_INIT = 5,
    SOCKET_EVENT_MAKE_BID = 6,
    SOCKET_EVENT_ROUND_START = 7,
    SOCKET_EVENT_THROW_CARD = 8,
    SOCKET_EVENT_ROUND_END = 9,
    SOCKET_EVENT_RESULT = 10,
    SOCKET_EVENT_IN_GAME_CHAT = 11,
    SOCKET_EVENT_TABLE_INIT = 12,
    SOCKET_EVENT_PLAYER_JOIN = 13,
    SOCKET_EVENT_PLAYER_NOT_FOUND = 14,
    SOCKET_EVENT_FRD_SEND_REQUEST = 16,
    SOCKET_EVENT_FRD_ACK_REQUEST = 17,
    SOCKET_EVENT_CHALLENGE_REQUEST = 18,
    SOCKET_EVENT_LEAVE_GAME = 19,
    SOCKET_EVENT_FIRST_GAME = 20,
    SOCKET_EVENT_REMATCH_GAME = 21,
    SOCKET_EVENT_PREMATCH_GAME = 22,
    SOCKET_EVENT_XP_WIN = 23,
    SOCKET_EVENT_LEVEL_UP = 24,
    SOCKET_EVENT_LEVEL_CLAIM = 25,
    SOCKET_EVENT_USER_DETAILS = 26,
    SOCKET_EVENT_REMOVE_OLD_SOCKET = 27,
    SOCKET_EVENT_AUTO_TURN = 28,
    SOCKET_EVENT_REJOIN_ROOM = 29,
    SOCKET_EVENT_REJOIN_MATCH_MAKING = 32,
    SOCKET_EVENT_GIFT_RECEIVE = 34,
    SOCKET_EVENT_ROOM_DELETE = 36,
    SOCKET_EVENT_FRD_ONLINE = 37,
    SOCKET_EVENT_NOTIFICATION_BADGE = 38,
    SOCKET_EVENT_OWNER_START_GAME = 39,
    SOCKET_EVENT_IAP_REFUND_UPDATE = 41,
    SOCKET_EVENT_DATA_UPDATE_NOTIFICATION = 42,
};

/// The "status" of an acknowledgement.
inline constexpr int kAckOk = 200;
inline constexpr int kAckCreated = 201;
inline constexpr int kAckRefused = 400;

}  // namespace ZServer

namespace Tarlow {
using ZServer::Emit;
using enum ZServer::Emit;
using ZServer::kAckCreated;
using ZServer::kAckOk;
using ZServer::kAckRefused;
}  // namespace Tarlow
