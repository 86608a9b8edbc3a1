#pragma once

#include "friends/hub/PWFPopup.h"
#include "support/LobbyTest.h"

namespace support {

/// For the journeys through the friends' hub.
class FriendsHub : public LobbyTest {
protected:
    void openHub() {
        tap("pwf");
        waitFor("PLAY WITH FRIENDS");
        wait(0.3f);
    }

    /// Taps, and waits for what the tap has fetched.
    void tapAndWait(const std::string& textOrName) {
        tap(textOrName);
        wait(0.3f);
    }

    /// Another player, who is not online. Gives their "_id".
    std::string addAbsentPlayer(const std::string& name, engine::ValueMap patch = {}) {
        patch["name"] = name;
        return service.createPlayer("device-" + name, patch)["_id"].asString();
    }

    void befriend(const std::string& id) { service.command({{"do", "befriend"}, {"friendId", id}}); }

    /// What the row of that player shows under the text or name; null when it does not.
    engine::Node* inRowOf(const std::string& playerName, const std::string& elementName) const {
        const engine::Node* name = find(playerName);
        for (engine::Node* node : shownNodes()) {
            if (name && node->getParent() == name->getParent() && node->getName() == elementName) return node;
        }
        return nullptr;
    }
};

}  // namespace support
