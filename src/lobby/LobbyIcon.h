#pragma once

#include "core/screen/Screen.h"

namespace Tarlow {

/// One stake's tile: its prize, its entry fee, its arena points and how many are playing for it. A tap opens an online
/// table or, in the friends' lobby, asks for a room.
class LobbyIcon : public GameWidget {
public:
    /// `lobby` is an entry of the configuration's lobbies.
    LobbyIcon(ValueMap lobby, Size size, int rounds, bool touchable);

    /// Makes the tile stand for a game of that many rounds.
    void setArenaPointsWithRounds(int newRounds);
    /// Shows the count for the tile's rounds.
    void setOnlinePlayers();

private:
    void WidgetAssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addArenaPart(const ZLayer::LayoutData& element);
    int lobbyId() const { return lobby["lobbyId"].asInt(); }

    bool onTouchBegan(const Touch& touch) const;
    void onTouchEnded(const Touch& touch);
    void onButtonClicked();

    const ValueMap lobby;
    int rounds;
    Label* playersLabel = nullptr;
    Node* arenaHolder = nullptr;
    Label* arenaPointsLabel = nullptr;
};

}  // namespace Tarlow
