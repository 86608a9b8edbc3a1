/*
 * Takes the game through its screens on a real window, so that the meter held by Metered records
 * what the frames cost, apart from a stretch that is skimmed. A test follows buttons with enter
 * and walk, or opens a popup directly with visit. All three leave time for the screen to come in;
 * walk and visit then clear the popups, so that the next step starts from the scene beneath.
 * Popups and scenes that a tour opens or dismisses by its own call go through the meter's charge,
 * which counts that work towards the coming frame.
 */
#include "bench/Metered.h"
#include "cards/OfflineTable.h"
#include "cards/lobby/OfflineLobby.h"
#include "cards/lobby/SettingsOffline.h"
#include "competition/ArenaCrownGratification.h"
#include "competition/leaderboard/LeaderboardHistory.h"
#include "competition/leaderboard/LeaderboardPrize.h"
#include "competition/leaderboard/LeaderboardPrizeClaimedOverlay.h"
#include "friends/FriendsRoom.h"
#include "friends/hub/FindPlayers.h"
#include "friends/hub/RemovePlayer.h"
#include "friends/room/PWFAdminChange.h"
#include "friends/room/PWFRoomDel.h"
#include "friends/room/PWFRoomExit.h"
#include "friends/room/VersionMismatchPopup.h"
#include "lobby/DisconnectPopup.h"
#include "lobby/LoginMergePopup.h"
#include "lobby/MaintenancePopup.h"
#include "lobby/MigrateNotice.h"
#include "lobby/NoInternetPopup.h"
#include "lobby/ReconnectPopup.h"
#include "lobby/RejoinPopup.h"
#include "lobby/UpdatePopup.h"
#include "rewards/FreeCoins.h"
#include "rewards/LevelUp.h"
#include "rewards/LuckySpin.h"
#include "rewards/TaskPopup.h"
#include "settings/RateUsPopup.h"
#include "settings/SupportPopup.h"
#include "settings/account/PlayerDelete.h"
#include "settings/account/PlayerRevoke.h"
#include "settings/moregames/MoreGames.h"
#include "settings/profile/ProfileEdit.h"
#include "social/ChatTurnOn.h"
#include "social/ExitPopup.h"
#include "social/GiftPopup.h"
#include "social/PlayerProfilePopup.h"
#include "store/inventory/InventoryPreview.h"
#include "store/inventory/InventoryPurchased.h"
#include "store/offers/IAPRefundPopup.h"
#include "store/offers/MissingCoins.h"
#include "store/offers/NeedMoreCoins.h"
#include "store/packs/IAPMessage.h"
#include "table/ChallengeGameExit.h"
#include "tutorial/FTUESkipPopup.h"
#include "tutorial/TutorialRoad.h"

namespace bench {
namespace {

using namespace Tarlow;

/// Long enough for a screen to load, fill itself and come in.
constexpr float kLookTime = 0.6f;

/// Each tour is a process, so it finds nothing loaded but what its own road loads.
template <class Base>
class Tour : public Metered<Base> {
protected:
    // The fixed wait gives the loader time to appear and the screen time to come in; only then
    // does a hidden loader mean that loading is over.
    void enter(const std::string& button) {
        this->tap(button);
        this->wait(kLookTime);
        this->waitUntil([] { return !isLoaderShown(); });
    }

    void closePopups() {
        // One popup goes at a time, from the top of the stack, with two frames between, until none
        // is left. A popup that opens another on closing is therefore closed as well.
        for (; popups().getTopPopup(); this->frames(2)) this->meter.charge([] { popups().dismiss(); });
        // A loader still showing here would hold up the next enter, which waits until it is gone.
        showLoader(false);
    }

    /// Follows the buttons, and comes back.
    void walk(const std::vector<std::string>& buttons) {
        // Each button is looked for on the screen that the one before it opened, so "tab2" after
        // "Store" is a tab of the store. Popups are closed only after the last.
        for (const std::string& button : buttons) enter(button);
        closePopups();
    }

    /// Opens a popup without the road that leads to it.
    template <class Popup, class... Args>
    void visit(Args&&... args) {
        // The lambda holds the arguments by reference and forwards them, so it may run only once
        // and only while this call lasts.
        this->meter.charge([&] { openPopup<Popup>(std::forward<Args>(args)...); });
        this->wait(kLookTime);
        closePopups();
    }
};

using NewPlayerTour = Tour<TutorialRoad>;

TEST_F(NewPlayerTour, FromTheTermsThroughTheTutorial) {
    launch();
    // The order is that of the first launch. Each button is awaited by name, because it appears
    // only when the step before it is done.
    for (const char* button : {"Accept", "Play as Guest", "Continue", "Collect", "Yes, please"}) {
        waitFor(button);
        enter(button);
    }
    visit<FTUESkipPopup>(false);
    playToTheEnd();
    enter("Play Now");
}

using LobbyTour = Tour<FriendsRoom>;

TEST_F(LobbyTour, StoreAndRewards) {
    walk({"Store", "tab2"});
    walk({"Inventory", "tab2", "tab3"});
    walk({"tenRupee"});
    visit<InventoryPreview>("Deck", "2", INVENTORY_TYPE_CARD_BACK);
    visit<InventoryPurchased>("Deck", "2", INVENTORY_TYPE_CARD_BACK, ValueMap{});
    visit<IAPMessage>("Thank you", "Your coins have arrived.", 500, 0, IAP_TYPE_COINS);
    visit<IAPRefundPopup>();
    visit<MissingCoins>(true, 500);
    visit<NeedMoreCoins>(kLobby);
    visit<LuckySpin>();
    visit<FreeCoins>();
    visit<TaskPopup>();
    visit<LevelUp>(4, 500, 2);
}

TEST_F(LobbyTour, CompetitionAndSettings) {
    walk({"leaderboard"});
    visit<LeaderboardHistory>();
    visit<LeaderboardPrize>();
    visit<LeaderboardPrizeClaimedOverlay>(ValueMap{{"rank", 1}, {"prize", 10}});
    walk({"arena", "Crown Collection"});
    walk({"arena", "Arena Rules"});
    visit<ArenaCrownGratification>(ValueMap{{"crownId", 0}, {"coins", 50}});
    walk({"btnSettings"});
    visit<ProfileEdit>();
    visit<SupportPopup>(false);
    visit<RateUsPopup>();
    visit<MoreGames>();
    visit<PlayerDelete>(false);
    visit<PlayerRevoke>();
}

TEST_F(LobbyTour, Notices) {
    visit<ExitPopup>(false, "", GAME_MODE_COMPUTER);
    visit<LoginMergePopup>(LoginMergePopup::MODE_OTHER_ACCOUNT);
    visit<MigrateNotice>(MigrateNotice::Page::Notice);
    visit<UpdatePopup>("A new version is ready.", false);
    visit<VersionMismatchPopup>(true);
    visit<MaintenancePopup>();
    visit<RejoinPopup>(false);
    visit<ReconnectPopup>();
    visit<DisconnectPopup>();
    visit<NoInternetPopup>();
}

// The tour needs a second player: the peer joins with the code shown on the screen, and Start is
// tapped only once her name has appeared.
TEST_F(LobbyTour, FriendsAndTheirTable) {
    support::Peer& mira = addFriend("Mira");
    visit<PWFRoomExit>("");
    visit<PWFRoomDel>();
    visit<PWFAdminChange>("Mira", "Asha");
    visit<FindPlayers>();
    visit<RemovePlayer>(mira.id());
    // These use enter and not walk, which would close the popups at the end and lose the way to
    // the room.
    for (const char* button : {"pwf", "Create", "lobby1"}) enter(button);
    arriveIn<PWFMatchMaking>();
    join(mira, shownCode());
    waitFor("Mira");
    enter("Start");
    arriveIn<GameplayScene>();
    // Play up to the user's turn is skimmed: its frames are not recorded, and one in sixty is
    // shown.
    skim([this] { playUntilUsersTurn(); });

    // Each button has a walk of its own, so that its popup is closed before the next button, which
    // belongs to the table, is tapped.
    for (const char* button : {"btnChat", "btnSmiley", "btnMenu", "result"}) walk({button});
    visit<GiftPopup>(1);
    visit<ChatTurnOn>();
    visit<ChallengeGameExit>(kStake);
    // A named set reaches openPopup as an lvalue, and it outlives the popup, which visit closes
    // before it returns.
    std::set<std::string> muted;
    visit<PlayerProfilePopup>(1, 0, 0, muted);
}

using OfflineTour = Tour<OfflineTable<support::LobbyTest>>;

TEST_F(OfflineTour, LobbyTableAndScores) {
    arriveInLobby();
    meter.charge([] { goTo<OfflineLobby>(); });
    wait(1.3f);
    visit<SettingsOffline>();
    enter("computer");
    playRoundHigh();
    wait(kLookTime);
}

}  // namespace
}  // namespace bench
