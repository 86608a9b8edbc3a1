/*
 * Compares a stake with the player's balance, and passes a shortfall to analytics and the
 * MissingCoins popup; the lobby's id is stored before the comparison, so it stays stored after a
 * refusal.
 */
#include "lobby/Stakes.h"

#include "core/GameController.h"
#include "core/data/PlayerDetailVO.h"
#include "store/offers/MissingCoins.h"

namespace Tarlow {
namespace {

int coins() { return playerNumber(PlayerDetailVO::kCoins); }

}  // namespace

bool chooseAffordableLobby(int lobbyId, const std::string& occasion) {
    game().setIntegerForKey("lobbyId", lobbyId);
    const int stake = game().getReqCoinsForLobby(lobbyId);
    if (stake <= coins()) return true;
    offerMissingCoins(stake, occasion);
    return false;
}

void offerMissingCoins(int stake, const std::string& occasion) {
    game().logEvent("out_of_currency", occasion, "out_of_currency");
    // With 120 coins, a stake of 500 offers 380.
    openPopup<MissingCoins>(true, stake - coins());
}

}  // namespace Tarlow
