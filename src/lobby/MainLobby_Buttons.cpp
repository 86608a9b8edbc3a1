// What the buttons do. One that the gate stops is run again from its start, without a button, once the lobby is online.
#include "competition/ArenaPopup.h"
#include "competition/leaderboard/Leaderboard.h"
#include "framework/ZSerialisationUtil.h"
#include "friends/hub/PWFPopup.h"
#include "lobby/MainLobby.h"
#include "lobby/OnlineLobby.h"
#include "lobby/Seating.h"
#include "rewards/FreeCoins.h"
#include "rewards/LuckySpin.h"
#include "rewards/TaskPopup.h"
#include "server/ServerManager.h"
#include "store/inventory/InventoryManager.h"
#include "store/inventory/InventoryPopup.h"
#include "store/offers/TenRupeeIapPopup.h"
#include "store/packs/IAPPopup.h"

namespace Tarlow {
namespace {

void logMode(const std::string& mode) { game().logEvent("mode_type", mode, "mode_type"); }

const Value& smallPacks() { return game().iapPackVO->getVO()[IAPPackVO::kSmallPack]; }

/// Raises the busy overlay for a popup that hides it once it has loaded; false while something else is under way.
bool claimLoader() {
    // Guards against a second tap: the first raises the overlay, and until it goes down a further
    // call returns false and opens nothing.
    if (isLoaderShown()) return false;
    showLoader(true);
    return true;
}

}  // namespace

// Passes no action, so a tap only reconnects. The result can be ignored because the road back
// updates the buttons itself.
void MainLobby::connectButtonClickFunc(ZLayer::ZButton*) { isUserConnected(); }

void MainLobby::classicButtonClickFunc(ZLayer::ZButton*) {
    logMode("classic_match");
    // False means the handler is now kept for later and would run again from its first line, so
    // code above the gate is executed on that second run too.
    if (isUserConnected(handler(&MainLobby::classicButtonClickFunc)))
        goTo<OnlineLobby>(GAME_MODE_CLASSIC, kClassicRounds);
}

void MainLobby::quickButtonClickFunc(ZLayer::ZButton*) {
    logMode("quick_match");
    if (isUserConnected(handler(&MainLobby::quickButtonClickFunc))) goTo<OnlineLobby>(GAME_MODE_QUICK, kQuickRounds);
}

void MainLobby::pwfButtonClickFunc(ZLayer::ZButton*) {
    if (!isUserConnected(handler(&MainLobby::pwfButtonClickFunc))) return;
    // Behind the gate, so a tap made offline is logged once, when the kept action runs, and not at
    // all if the lobby never gets online.
    logMode("pwf_match");
    openPopup<PWFPopup>();
}

void MainLobby::computerButtonClickFunc(ZLayer::ZButton*) {
    logMode("comp");
    // No gate: a game against the computer starts offline as well.
    startComputerGame(*game().playerVO);
}

void MainLobby::onStoreClick(ZLayer::ZButton*) {
    if (isUserConnected(handler(&MainLobby::onStoreClick))) openPopup<IAPPopup>(IAP_TYPE_COINS);
}

void MainLobby::onTaskClick(ZLayer::ZButton*) {
    if (!isUserConnected(handler(&MainLobby::onTaskClick))) return;
    game().logEvent("task_button", "task_tapped", "button");
    openPopup<TaskPopup>();
}

void MainLobby::onInventoryClick(ZLayer::ZButton*) {
    // claimLoader() must come last. It raises the overlay, and a test failing after it would leave
    // the overlay up with no popup to lower it.
    if (isUserConnected(handler(&MainLobby::onInventoryClick)) && inventory().isReady() && claimLoader()) {
        openPopup<InventoryPopup>(INVENTORY_TYPE_CARD_BACK);
    }
    game().logEvent("inventory_button", "inventory_tapped", "button");
}

void MainLobby::onLeaderboardClick(ZLayer::ZButton*) {
    if (!isUserConnected(handler(&MainLobby::onLeaderboardClick))) return;
    game().logEvent("leaderboard", "leaderboard_main_menu", "leaderboard");
    openPopup<Leaderboard>();
}

void MainLobby::refreshTenRupeeIcon() {
    const bool isOnOffer =
        !playerFlag(PlayerDetailVO::kIsSmallPackPurchased) && TenRupeeIapPopup::canOffer(smallPacks());
    // Set both ways, so the icon can come back as well as vanish; showFreshProfile() calls this
    // once newer values are in.
    if (tenRupeeButton) tenRupeeButton->setVisible(isOnOffer);
}

void MainLobby::onTenRupeeBtnClick(ZLayer::ZButton*) {
    if (!isUserConnected(handler(&MainLobby::onTenRupeeBtnClick))) return;
    game().logEvent("earn_virtual_currency", "coin_special_pack_10rps_click_mainmenu", "earn");
    // Asked again at the tap, as the icon may have been set some time ago; if the offer no longer
    // holds, nothing opens.
    if (TenRupeeIapPopup::canOffer(smallPacks())) openPopup<TenRupeeIapPopup>(smallPacks());
}

void MainLobby::spinWheelButtonClickFunc(ZLayer::ZButton*) {
    if (isUserConnected(handler(&MainLobby::spinWheelButtonClickFunc)) && claimLoader()) openPopup<LuckySpin>();
}

void MainLobby::freeCoinsButtonClickFunc(ZLayer::ZButton*) {
    if (isUserConnected(handler(&MainLobby::freeCoinsButtonClickFunc)) && claimLoader()) openPopup<FreeCoins>();
}

void MainLobby::onArenaBtnClick(ZLayer::ZButton*) {
    if (!isUserConnected(handler(&MainLobby::onArenaBtnClick))) return;
    showLoader(true);
    arenaButton->stopAllActions();
    if (arenaNewTag) arenaNewTag->setVisible(false);
    game().playerVO->setValueFor(PlayerDetailVO::kArenaIconClicked, true);
    game().logEvent("arena_event", "arena_button_main_menu", "arena_event");
    // The overlay stays up until the answer, which either lowers it or opens the popup.
    server().getArenaProfile(whileAlive(this, &MainLobby::onGetArenaProfileRequest));
}

void MainLobby::onGetArenaProfileRequest(ErrorCode code, const std::string& text) {
    // Lowering the overlay is all a failure does, so the player can tap again.
    if (code != ERROR_CODE_OK) return showLoader(false);
    // The popup takes the overlay over.
    showLoader(true);
    openPopup<ArenaPopup>(ZLayer::ZSerialisationUtil::getValueMapFromString(text));
}

}  // namespace Tarlow
