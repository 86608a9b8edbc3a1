#pragma once

#include "lobby/MainLobby.h"
#include "support/OnlineTest.h"

namespace support {

/// For the journeys that set out from the main lobby.
class LobbyTest : public OnlineTest {
protected:
    /// Starts the game as an established player, with the patch on their account, and follows it into the lobby.
    Tarlow::MainLobby* arriveInLobby(const engine::ValueMap& patch = {}) {
        rememberLogin(patch);
        launch();
        return waitForLobby();
    }

    /// Until the main lobby has built itself, and a popup that was waiting there has faded in.
    Tarlow::MainLobby* waitForLobby() {
        waitUntil([this] { return lobby() && sees("LowerBase"); }, 30, "the main lobby");
        wait(0.3f);
        return lobby();
    }

    /// Null while another scene runs.
    static Tarlow::MainLobby* lobby() { return Tarlow::currentSceneAs<Tarlow::MainLobby>(); }
};

}  // namespace support
