#pragma once

#include "lobby/LoginScreen.h"
#include "support/LobbyTest.h"

namespace Tarlow {

/// For the journeys that go through the lobby's settings.
class SettingsRoad : public support::LobbyTest {
protected:
    void openSettings() { tapAndSettle("btnSettings"); }

    /// Waits for the popup or the answer that the tap brings.
    void tapAndSettle(const std::string& textOrName) {
        tap(textOrName);
        wait(0.4f);
    }

    void waitForLoginScreen() {
        waitFor<LoginScreen>();
        wait(0.4f);
    }

    void waitForNewLobby() {
        waitUntil([] { return !popups().getPopupWithId(POPUP_ID_SETTINGS); }, 10, "the settings to go");
        wait(0.2f);
        waitForLobby();
    }
};

}  // namespace Tarlow
