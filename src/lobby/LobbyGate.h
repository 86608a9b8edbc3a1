#pragma once

#include "lobby/MainLobby.h"

namespace Tarlow {

/// In the main lobby an offline tap first reconnects, and is then replayed. Other scenes have no gate.
inline bool passesLobbyGate(const ZLayer::ZButton::Callback& replay) {
    auto* lobby = currentSceneAs<MainLobby>();
    return !lobby || lobby->isUserConnected(replay);
}

}  // namespace Tarlow
