#pragma once

#include "core/screen/Tabs.h"
#include "lobby/StakeLobby.h"
#include "server/SocketEvents.h"

namespace Tarlow {

/// Where the player picks the stake and the rounds of a new room. A tile asks for the room; the lobby gets the answer.
class PWFLobby : public StakeLobby {
public:
    /// For a challenge, the friends' ids are stored under "frdChallengeId".
    PWFLobby(int rounds, bool isChallenge);

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;

    void HD_OnTabSwitch(int tab);

    void onSocketAckListener(Emit emit, const std::string& json);

    bool isChallenge;
    Tabs tabs;
};

}  // namespace Tarlow
