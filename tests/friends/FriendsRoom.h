/*
 * Logs the player in, launches and arrives in the lobby before each test, then offers steps that
 * other players take through their peers. A room's code ties them together: createRoom gives it
 * for a peer, join needs it, and shownCode reads it off the screen. SetUp fills myId, on which
 * addFriend depends.
 */
#pragma once

#include "friends/room/PWFMatchMaking.h"
#include "lobby/MainLobby.h"
#include "support/OnlineTable.h"

namespace Tarlow {

/// The player, Asha, in the main lobby with 5000 coins, and the steps that journeys through a room share.
class FriendsRoom : public support::OnlineTable {
protected:
    static constexpr int kPurse = 5000;
    static constexpr int kLobby = 1;
    static constexpr int kStake = 500;

    void SetUp() override {
        myId = rememberLogin({{"name", "Asha"}, {"coins", kPurse}})["_id"].asString();
        launch();
        arriveIn<MainLobby>();
    }

    template <class Scene>
    void arriveIn() {
        waitUntil([] { return currentSceneAs<Scene>() != nullptr; }, 30, typeid(Scene).name());
        wait(0.9f);
    }

    support::Peer& addPlayer(const std::string& name) {
        // The counter rises first, so the first peer gets image 2 and the next one 3.
        return addPeer(name, {{"coins", kPurse}, {"image", ++avatar}});
    }

    support::Peer& addFriend(const std::string& name) {
        support::Peer& peer = addPlayer(name);
        service.command({{"do", "befriend"}, {"user", myId}, {"friendId", peer.id()}});
        return peer;
    }

    /// Gives the room's code.
    static std::string createRoom(support::Peer& owner) {
        return owner.emit(EMIT_CREATE_ROOM, {{"lobbyId", kLobby}, {"rounds", 1}})["data"]["privateCode"].asString();
    }

    static void join(support::Peer& guest, const std::string& code) {
        // A failed assertion leaves this function alone; the test itself goes on.
        ASSERT_EQ(guest.emit(EMIT_JOIN_ROOM, {{"privateCode", code}})["status"].asInt(), kAckOk);
    }

    std::string shownCode() const {
        const auto* code = dynamic_cast<Label*>(find("roomCode"));
        // The text is empty when the node is absent or is no Label.
        return code ? code->getText() : "";
    }

    static int coins() { return game().playerVO->getIntValueFor(PlayerDetailVO::kCoins); }

    std::string myId;

private:
    int avatar = 1;
};

}  // namespace Tarlow
