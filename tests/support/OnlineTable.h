#pragma once

#include "support/LobbyTest.h"
#include "table/GameplayScene.h"

namespace Tarlow {
class PlayerProfileWidget;
}

namespace support {

/// A player at the online table, who bids the safe bid and plays the cards that the service advises. Everything goes
/// through the screen. Launch first, for example with `launchOnline()`.
class OnlineTable : public LobbyTest {
protected:
    /// Opens a public table as a lobby's tile does; the search begins.
    void sitDown(int mode = Tarlow::GAME_MODE_QUICK, int lobbyId = 0);
    /// Waits for a phase of the user's table on the service ("staked", "bidding", "playing", "scores", "over"...), and
    /// makes the user's moves until then. The game has heard of it on return.
    void playUntilPhase(const std::string& phase);
    /// Makes the user's moves until the condition holds.
    void playUntil(const std::function<bool()>& condition, const std::string& what = "a condition");
    /// Makes the user's bids, and returns when cards are raised to be played.
    void playUntilUsersTurn();
    /// Bids or plays, if the screen asks for it now. Tells whether it did.
    bool takeTurn();
    void throwCard(Tarlow::Card* card);

    /// Null when another scene is current.
    static Tarlow::GameplayScene* table() { return Tarlow::currentSceneAs<Tarlow::GameplayScene>(); }
    bool isSeatedOnService();
    /// The user's table as the service has it: "seat", "phase", "round", and on the user's turn "legal" and "advice".
    engine::Value tableOnService(const engine::ValueMap& patch = {});

    /// By its position on the screen; the user's is 0.
    Tarlow::PlayerProfileWidget* seatAt(int position) const;
    // The ids of cards that show, ascending.
    std::vector<int> cardsInHand() const;
    std::vector<int> playableCards() const;
    std::vector<int> cardsOnTable() const;
    /// The hand, the open trick, and each seat's name, bid and tricks show as the service has them.
    void expectTableAsOnService();
    static std::vector<int> ascending(const engine::Value& cardIds);

private:
    std::vector<int> cardsWhere(const std::function<bool(Tarlow::Card*)>& isWanted) const;
};

}  // namespace support
