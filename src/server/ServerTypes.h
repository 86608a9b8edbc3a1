#pragma once

#include <functional>
#include <string>

namespace ZServer {

/// How an operation ended.
enum ErrorCode : int {
    ERROR_CODE_OK,
    ERROR_CODE_FAILED,
    /// Also given while not logged in, and for a lost socket.
    ERROR_CODE_NO_CONNECTION,
    /// An expired login, or a refusal whose reason comes as the text.
    ERROR_CODE_UNAUTHORIZED,
};

/// Done means logged in, connected or downloaded.
enum State : int { STATE_IDLE, STATE_BUSY, STATE_DONE, STATE_FAILED };

/// The kind of login; "loginType" on the wire.
enum Mode : int { MODE_GUEST, MODE_FACEBOOK, MODE_GOOGLE, MODE_APPLE };

enum GameMode : int { GAME_MODE_QUICK = 1, GAME_MODE_CLASSIC, GAME_MODE_FRIENDS, GAME_MODE_COMPUTER };

/// Takes the reply's JSON text, which is empty where there is none. An empty callback wants no answer.
using Callback = std::function<void(ErrorCode, const std::string&)>;
using StatusCallback = std::function<void(ErrorCode)>;

/// How the service knows this platform.
inline constexpr int kDeviceType = 2;

/// Calls a copy, because a callback often starts the next operation and so replaces itself.
template <class Function, class... Args>
void answer(Function callback, const Args&... arguments) {
    if (callback) callback(arguments...);
}

}  // namespace ZServer

namespace Tarlow {
using ZServer::ErrorCode;
using enum ZServer::ErrorCode;
using enum ZServer::GameMode;
using enum ZServer::Mode;
using enum ZServer::State;
}  // namespace Tarlow
