/*
 * Keeps the tutorial's flag on the service and in the player held in memory, tells whether online
 * play is open, and moves on to a lobby.
 */
#include "tutorial/TutorialProgress.h"

#include "lobby/MainLobby.h"
#include "lobby/OnlineLobby.h"
#include "server/ServerManager.h"
#include "server/SocketManager.h"

namespace Tarlow {

void recordTutorialFlag(TutorialFlag flag) {
    server().updateFTUEFlag(flag);
    game().playerVO->setValueFor(PlayerDetailVO::kTutorialFlag, flag);
}

bool canPlayOnline() { return sockets().isConnected() && !game().isMaintenaceOn(); }

void leaveForQuickLobby() { goTo<OnlineLobby>(GAME_MODE_QUICK, 1); }

void leaveForMainLobby() { goTo<MainLobby>(false); }

}  // namespace Tarlow
