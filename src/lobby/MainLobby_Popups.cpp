// What waits for the player in the lobby, one thing at a time.
#include <algorithm>
#include <utility>

#include "competition/ArenaCrownGratification.h"
#include "core/data/TutorialFlag.h"
#include "core/native/Native.h"
#include "framework/ZSerialisationUtil.h"
#include "friends/Challenges.h"
#include "lobby/MainLobby.h"
#include "lobby/MigrateNotice.h"
#include "lobby/RejoinPopup.h"
#include "lobby/Stakes.h"
#include "lobby/UpdatePopup.h"
#include "rewards/WelcomeReward.h"
#include "server/SocketManager.h"
#include "settings/RateUsPopup.h"
#include "settings/account/PlayerDelete.h"
#include "store/offers/IAPRefundPopup.h"
#include "table/RoundOverPopup.h"
#include "tutorial/FTUEWelcome.h"

namespace Tarlow {
namespace {

using ZLayer::ZSerialisationUtil;

// Decides what the player is shown next in the lobby. openPopupWithSequence asks a chain of steps
// in a fixed order, and the first one that answers true ends the run; the rest wait for the next
// call. The steps read the profile, the stored settings and the native side. Some clear their flag
// as they open a popup, while others leave it up and count on openOnce to keep a repeated run from
// stacking the same popup. A tap postponed in retryCallback goes ahead when no step has claimed
// the run.
constexpr int kWinsBeforeRating = 2;
constexpr int kWinsBeforeAskingAgain = 20;
// Both ends of this range count, so the ids 3, 4, 5 and 6 are come-back reminders.
constexpr int kFirstComeBackReminder = 3;
constexpr int kLastComeBackReminder = 6;

PlayerDetailVO& player() { return *game().playerVO; }

const Value& updateRules() { return game().gameConfigVO->getVO()[GameConfigVO::kUpdate]; }

bool isOlderThan(const char* rule) {
    // A missing rule means the game is not too old. The limit itself is still accepted: with a
    // rule of 120, version code 119 is older and 120 is not.
    return updateRules().has(rule) && updateRules()[rule].asInt() > Value(native().getVersionCode()).asInt();
}

void logOpenedBy(const std::string& notification) {
    game().logEvent("push_notification_clicked", notification, "notification");
}

/// A reconnection runs the sequence under whatever is open, which may be the very popup that is due.
template <class Popup>
void openOnce(PopupId id, const auto&... args) {
    // The id must be the one Popup is registered under, or an open popup goes unnoticed and a
    // second one is put on top.
    if (!popups().getPopupWithId(id)) openPopup<Popup>(args...);
}

// The steps. Each tells whether it ends the run, which some do without opening anything: the later ones then wait.

bool openWelcomeRewardPopup() {
    const bool isFirstLogin = player().getBoolValueFor(PlayerDetailVO::kIsGuestLoginReward);
    const bool isSocialLogin = player().getBoolValueFor(PlayerDetailVO::kIsLoginReward);
    if (!isFirstLogin && !isSocialLogin) return false;
    // Without a connection the popup is held back, yet the step still answers true, so the whole
    // chain waits until the reward can be shown.
    if (sockets().isConnected()) openOnce<WelcomeReward>(POPUP_ID_WELCOME_REWARD, isFirstLogin, isSocialLogin);
    return true;
}

bool demandUpdate(bool isFirstVisit) {
    if (!isOlderThan("androidHard")) return false;
    // On a later visit nothing opens, but the run ends all the same: below the hard limit neither
    // the later steps nor a postponed tap get their turn.
    if (isFirstVisit) openOnce<UpdatePopup>(POPUP_ID_UPDATE, updateRules()["androidMsg"].asString(), true);
    return true;
}

bool remindOfDeletion() {
    if (!player().getBoolValueFor(PlayerDetailVO::kIsPendingDeletion)) return false;
    openOnce<PlayerDelete>(POPUP_ID_PLAYER_DELETE, true);
    return true;
}

bool offerMigration() {
    if (player().getStrValueFor(PlayerDetailVO::kFacebookId).empty()) return false;
    // With the notice already open the step answers false, so the later ones are still asked.
    if (popups().getPopupWithId(POPUP_ID_MIGRATE_NOTICE)) return false;
    // Emptied before the notice opens, so the next run passes this step unless the profile names
    // an id again.
    player().setValueFor(PlayerDetailVO::kFacebookId, "");
    openPopup<MigrateNotice>(MigrateNotice::Page::Notice);
    return true;
}

bool offerTutorial() {
    if (tutorialFlag() != TUTORIAL_FLAG_UNDECIDED) return false;
    openOnce<FTUEWelcome>(POPUP_ID_FTUE_WELCOME);
    return true;
}

bool offerRejoin() {
    if (player().getStrValueFor(PlayerDetailVO::kTableId).empty()) return false;
    // A stored table with a points table counts as a finished game. The stored players are then
    // reset before the popup is told which case it has.
    const bool hasEnded = !player().getVO()[PlayerDetailVO::kPointsTable].asVector().empty();
    if (hasEnded) game().setGamePlayers("{}");
    openOnce<RejoinPopup>(POPUP_ID_REJOIN, hasEnded);
    return true;
}

bool isRateUsPopupNeedToShow() {
    if (game().getBoolForKey("isRateUsShown")) return false;
    // The count is the running total, not the wins since the last asking. With 5 wins the popup is
    // due if Later was not pressed; otherwise it waits for the 20th.
    const int winsNeeded = game().getBoolForKey("isLaterPressed") ? kWinsBeforeAskingAgain : kWinsBeforeRating;
    return game().getIntegerForKey("totalWinCounter") >= winsNeeded;
}

bool askForRating() {
    if (!isRateUsPopupNeedToShow()) return false;
    openOnce<RateUsPopup>(POPUP_ID_RATE_US);
    return true;
}

bool suggestUpdate(bool isFirstVisit) {
    if (!isOlderThan("androidSoft") || game().getIsSoftUpdateShown()) return false;
    if (isFirstVisit) {
        openPopup<UpdatePopup>(updateRules()["androidMsg"].asString(), false);
        // From now on the step answers false, which lets the refund, level and crown steps have
        // their turn.
        game().setIsSoftUpdateShown(true);
    }
    return true;
}

bool reportRefund() {
    if (!game().getIsIAPRefunded() && !player().getBoolValueFor(PlayerDetailVO::kPendingRefundPopup)) return false;
    // The refund may be known from the game or from the profile. Both marks are cleared together,
    // so one popup answers for both.
    player().setValueFor(PlayerDetailVO::kPendingRefundPopup, false);
    game().setIsIAPRefunded(false);
    openOnce<IAPRefundPopup>(POPUP_ID_IAP_REFUND);
    return true;
}

/// The acknowledgement opens the popup.
bool claimLevel() {
    if (!player().getBoolValueFor(PlayerDetailVO::kPendingLevelClaimFlag)) return false;
    sockets().emit(EMIT_LEVEL_CLAIM);
    return true;
}

/// The flag stays up until a report has succeeded and the profile is back, so the lobby remembers what it has shown.
/// A profile fetched meanwhile may already name the next crown, which waits for this one to close.
bool presentCrown(std::optional<int>& lastShown) {
    if (!player().getBoolValueFor(PlayerDetailVO::kPendingCrownUnlockedPopup)) return false;
    if (popups().getPopupWithId(POPUP_ID_ARENA_CROWN_GRATIFICATION)) return true;
    const Value& rewards = player().getVO()[PlayerDetailVO::kPendingCrownPopupRewards];
    // The flag can be up without any rewards to show; the run then ends here and a later one tries
    // again.
    if (rewards.isNull()) return true;
    const int crownId = rewards["crownId"].asInt();
    // Stores the new id and compares the old one in a single step. With nothing shown yet, crown 4
    // is stored and opened; a second run with 4 answers false and lets the chain go on, while
    // crown 5 would open again.
    if (std::exchange(lastShown, crownId) == crownId) return false;
    openPopup<ArenaCrownGratification>(rewards.asMap());
    return true;
}

}  // namespace

void MainLobby::openPopupWithSequence() {
    // During maintenance a postponed tap is kept, not dropped.
    if (game().isMaintenaceOn()) return;
    if (openWelcomeRewardPopup() || demandUpdate(isFirstVisit())) return;
    // These four steps need the server. Offline they are passed over and the run goes on with the
    // rating.
    if (sockets().isConnected() && (remindOfDeletion() || offerMigration() || offerTutorial() || offerRejoin())) return;
    if (askForRating() || routeNotification() || suggestUpdate(isFirstVisit())) return;
    if (reportRefund() || claimLevel() || presentCrown(presentedCrownId)) return;
    // The member is emptied before the action runs, so a tap that the action itself postpones is
    // not wiped out, and the old one cannot run twice.
    if (retryCallback) runPostponed(std::exchange(retryCallback, nullptr));
}

/// The overlay of a reconnection is still up, and some buttons would take that for a second tap.
void MainLobby::runPostponed(const ZLayer::ZButton::Callback& action) {
    showLoader(false);
    // There is no tapped button to pass on, so an action run this way must not depend on its
    // sender.
    action(nullptr);
}

/// Follows up the notification that opened the game, in place of any postponed tap.
bool MainLobby::routeNotification() {
    if (!isFirstVisit()) return false;
    const ValueMap notification = ZSerialisationUtil::getValueMapFromString(native().getNotificationData());
    // Without a type nothing is claimed, and the chain goes on to the next step.
    if (!notification.has("type")) return false;

    const std::string type = notification["type"].asString();
    if (type == "local") routeLocalNotification(notification["data"]["notiType"].asInt());
    if (type == "push" && sockets().isConnected()) {
        const std::string kind = notification["data"].asString();
        if (kind == "friendRequest") logOpenedBy("friendrequest_logged");
        if (kind == "friendActive") logOpenedBy("friendonline_logged");
        if (kind == "challengeRequest") {
            logOpenedBy("challengerequest_logged");
            openChallengeAfterPushNotification(notification["extraData"]);
        }
    }
    // Any notification with a type is used up here, whichever branch took it, so the next run does
    // not follow it up again.
    native().resetNotificationData();
    retryCallback = nullptr;
    return true;
}

// The wheel and coin reminders run the same handlers as taps on those icons. A come-back reminder
// is logged and nothing more, as being in the lobby is all it asked for.
void MainLobby::routeLocalNotification(int id) {
    if (id == REMINDER_LUCKY_SPIN) {
        logOpenedBy("spinwheel_logged");
        runPostponed(handler(&MainLobby::spinWheelButtonClickFunc));
    } else if (id == REMINDER_FREE_COINS) {
        logOpenedBy("freecoins_logged");
        runPostponed(handler(&MainLobby::freeCoinsButtonClickFunc));
    } else if (id >= kFirstComeBackReminder && id <= kLastComeBackReminder) {
        logOpenedBy("comeback_logged");
    }
}

/// The acknowledgement joins the room, by the stored code.
void MainLobby::openChallengeAfterPushNotification(const Value& extraData) {
    const Value& table = extraData["table"];
    // Checked before the loader goes up, so a player who is turned away here is not left behind
    // it.
    if (!chooseAffordableLobby(table["lobbyId"].asInt(), "out_of_coins_challenege_accept")) return;
    showLoader(true);
    acceptChallenge(extraData["challenge"]["_id"].asString(), table["privateCode"].asString());
}

/// The result of a game that ended while the player was away.
void MainLobby::showFinishedGame(const std::string& pointsTableJson) {
    const ValueMap pointsTable = ZSerialisationUtil::getValueMapFromString(pointsTableJson);
    const ValueVector players = player().getVO()[PlayerDetailVO::kLastGamePlayer].asVector();
    const auto own = std::ranges::find(players, playerText(PlayerDetailVO::kId),
                                       [](const Value& seated) { return seated[PlayerDetailVO::kId].asString(); });
    // The seat is the player's place in the stored list: third of three gives 2. A player who is
    // not in the list gets seat 0.
    const int seat = own == players.end() ? 0 : static_cast<int>(own - players.begin());
    const int roundsPlayed = static_cast<int>(pointsTable["rounds"].asVector().size());
    const ValueMap result{{"players", players}, {"pointsTable", pointsTable}};
    // The list of players has been copied into a local by now, so the result does not depend on
    // what is forgotten here.
    player().forgetUnfinishedGame();
    openPopup<RoundOverPopup>(seat, roundsPlayed, playerNumber(PlayerDetailVO::kMode), result, false, -1,
                              std::set<std::string>{});
}

}  // namespace Tarlow
