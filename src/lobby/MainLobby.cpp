/*
 * Brings the lobby scene up and reacts to what happens while it is open. The constructor runs
 * while the old scene is still current: it clears the popups, hooks up socket listeners and
 * changes the music if needed. Once the assets are in, the layout is built and the connection gate
 * decides between opening the waiting popups and starting to reconnect. A closing popup reports
 * back here, which normally opens the next one and then brings badges and banners in line.
 */
#include "lobby/MainLobby.h"

#include <algorithm>
#include <utility>

#include "competition/leaderboard/Leaderboard.h"
#include "core/screen/Ads.h"
#include "friends/banners/FriendBanner.h"
#include "lobby/Hud.h"
#include "lobby/TimeAway.h"
#include "server/FacebookManager.h"
#include "server/ServerManager.h"
#include "server/SocketManager.h"
#include "social/ExitPopup.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor mainLobbySceneAssetList{
    .plistList = {"MainLobby/MainLobby.plist", "FTUE/FTUE_UI.plist", "LuckySpin/LuckySpin.plist"}};

constexpr int kExitPopupZ = 9999;
constexpr double kRefundCheckIntervalMillis = 2 * 60 * 60 * 1000;

/// Every other scene plays the lobby's music already.
constexpr int kScenesWithoutHomeMusic[] = {SCENE_ID_SPLASH, SCENE_ID_GAMEPLAY, SCENE_ID_LOGIN,
                                           SCENE_ID_OFFLINE_GAMEPLAY, SCENE_ID_FTUE_GAMEPLAY};

/// By `GamePlayExitType`.
constexpr const char* kInterstitialPlacements[] = {"TRW_Comp_gameplay_exit",
                                                   "TRW_PWF_Post_gameplay_exit",
                                                   "TRW_Classic_Post_gameplay_exit",
                                                   "TRW_Quick_Post_gameplay_exit",
                                                   "TRW_Comp_Post",
                                                   "TRW_PWF_Post",
                                                   "TRW_Classic_Post",
                                                   "TRW_Quick_Post"};

/// The first of these that is open names the place where a banner was closed.
constexpr std::pair<PopupId, const char*> kBannerDismissals[] = {
    {POPUP_ID_FREE_COINS, "notification_dismiss_free_coin"},
    {POPUP_ID_INVENTORY, "notification_dismiss_inventory"},
    {POPUP_ID_SETTINGS, "notification_dismiss_setting"},
    {POPUP_ID_LUCKY_SPIN, "notification_dismiss_spin_wheel"}};

void showPostGameInterstitial() {
    if (!isAdReady(AD_TYPE_INTERSTITIAL)) return;
    const int exitType = game().getIntegerForKey("GamePlayExitType");
    // Types 0 to 7 have a placement: 2 gives "TRW_Classic_Post_gameplay_exit", while -1 or 8 logs
    // an empty one and the ad is still shown.
    const bool isKnown = exitType >= 0 && exitType < std::ssize(kInterstitialPlacements);
    // Used up, so that the next ad does not log the same exit again. With no ad ready the function
    // has already returned and the type stays stored.
    game().setIntegerForKey("GamePlayExitType", EXIT_TYPE_NONE);
    game().logEvent("interstitial_ads", isKnown ? kInterstitialPlacements[exitType] : "", "interstital_ad_shown");
    showInterstitial();
}

void reportNewPushId() {
    const std::string pushId = native().getPushID();
    if (pushId != game().getStringForKey("pushId")) server().updatePushId(pushId);
}

/// The outcome comes as a push, not as the answer.
void checkForRefunds() {
    const double now = GameController::currentTimeMillis();
    if (now - game().getDoubleForKey("IAPREFUNDTIME") < kRefundCheckIntervalMillis) return;
    // Listening starts before the request, so a push that comes quickly is not missed.
    game().startListeningForIapRefundUpdate();
    server().checkForIAPRefund();
    // Stamped when asked, not when answered: a check at 10:00 blocks those before 12:00, even if
    // nothing came of it.
    game().setDoubleForKey("IAPREFUNDTIME", now);
}

}  // namespace

MainLobby::MainLobby(bool fromGame) : GameScene(mainLobbySceneAssetList, SCENE_ID_MAIN_LOBBY) {
    popups().removeAllPopups();
    sockets().ackListener.assign(this, &MainLobby::onSocketAckListener);
    sockets().challengeRequestListener.assign(this, &MainLobby::onFrdChallengeReqListener);
    sockets().rejoinRoomListener.assign(this, &MainLobby::onRejoinRoomListener);
    sockets().rejoinMatchMakingListener.assign(this, &MainLobby::onRejoinMatchMakingListener);
    sockets().frdOnlineListener.assign(this, &MainLobby::onFriendOnline);
    sockets().notificationBadgeListener.assign(this, &MainLobby::onNotificationBadgeListener);

    // The current scene is still the one that is being left.
    if (std::ranges::count(kScenesWithoutHomeMusic, scenes().currentSceneId) > 0) {
        game().stopSounds();
        game().playBGM("sounds/home_bgm.mp3");
        if (fromGame) showPostGameInterstitial();
    }
    ZServer::FacebookManager::getInstance()->refreshProfile();
}

bool MainLobby::isFirstVisit() {
    // Holds only once the lobby has become the current scene, which is why the constructor looks
    // at currentSceneId instead.
    return scenes().previousSceneId == SCENE_ID_SPLASH || scenes().previousSceneId == SCENE_ID_LOGIN;
}

void MainLobby::AssetsLoaded() {
    GameScene::AssetsLoaded();
    // The countdowns stood still since this lobby was last shown; one that ran out meanwhile ends as it does here.
    const bool hasRewardRunOut = catchUpOnRewards();
    LoadLayout("MainLobby");
    LoadLayout("Offline/OfflineMode", "FTUE_UI");
    updateUIFromGetProfile();
    setFtueUiVisible(sockets().isConnected());
    listenForBackKey(this, [this] { onBackKey(); });

    loadAllAds();
    for (const auto banner : {AD_TYPE_EXIT_BANNER, AD_TYPE_TABLE_BANNER, AD_TYPE_MENU_BANNER}) hideBanner(banner);
    reportNewPushId();
    if (isFirstVisit()) checkForRefunds();
    game().startListeningForDataUpdateNotification();

    // Called without an action, so nothing is kept to run later. When it returns false the road
    // back has begun, and onSocketConnect() sees to the waiting popups if it succeeds.
    if (isUserConnected()) {
        openPopupWithSequence();
    } else {
        game().playerVO->forgetUnfinishedGame();
        game().playerVO->setValueFor(PlayerDetailVO::kIsLoginReward, false);
        updateButtonsIfUserConnected(false);
    }
    if (hasRewardRunOut) fetchDueRewards();
    sockets().challengeRequestListener.assign(this, &MainLobby::onFrdChallengeReqListener);
    sockets().frdSendRequestListener.assign(this, &MainLobby::onFrdSendReqListener);
    sockets().frdAckRequestListener.assign(this, &MainLobby::onFrdAckReqListener);
}

void MainLobby::onBackKey() {
    if (popups().getTopPopup()) return;
    showBanner(AD_TYPE_EXIT_BANNER, "main_menu_exit");
    popups().AddAndShowPopup(make<ExitPopup>(false, "", GAME_MODE_COMPUTER), kExitPopupZ);
}

void MainLobby::onGameInterrupt(bool resumed) {
    if (auto* board = dynamic_cast<Leaderboard*>(popups().getPopupWithId(POPUP_ID_LEADERBOARD)))
        board->onGameInterrupt(resumed);
    // The flag pairs a return with a pause: after pause, pause, resume, resume only the first
    // resume corrects the countdowns, and a resume with no pause before it leaves them alone.
    if (!resumed) {
        isInterrupted = true;
    } else if (std::exchange(isInterrupted, false)) {
        // Offline, the fresh profile corrects the countdowns.
        if (isUserConnected()) updateTimerAfterIntruption(rewardTimeAway());
    }
}

void MainLobby::onDismissPopup(int popupId, std::string data) {
    // The rejoin popup does not continue the sequence. Its data is a finished game's points table,
    // or "{}" when there is nothing to show.
    if (popupId != POPUP_ID_REJOIN) {
        openPopupWithSequence();
    } else if (data != "{}") {
        showFinishedGame(data);
    }
    updateUIFromGetProfile();
    // Last, because the sequence may just have opened a popup that the banners must make room for.
    checkForNotificationsVisiblity();
}

void MainLobby::updateUIFromGetProfile() {
    if (pwfBadge) pwfBadge->setVisible(playerFlag(PlayerDetailVO::kIsPlayWithFriendsNotification));
    if (taskBadge) taskBadge->setVisible(playerFlag(PlayerDetailVO::kIsTaskNotification));
    if (!arenaBadge || !arenaBadgeLabel) return;
    const int unclaimed = playerNumber(PlayerDetailVO::kArenaUnclaimedRewardCount);
    arenaBadgeLabel->setText(std::to_string(unclaimed));
    // Zero hides the arena badge and its number. A count such as 3 changes only the text;
    // visibility is left as it was.
    if (unclaimed > 0) return;
    arenaBadge->setVisible(false);
    arenaBadgeLabel->setVisible(false);
}

void MainLobby::checkForNotificationsVisiblity() {
    const bool isOfferOpen = isOpen(POPUP_ID_IAP) || isOpen(POPUP_ID_WELCOME_REWARD) || isOpen(POPUP_ID_TEN_RUPEE_IAP);
    // With only the settings open, a friend request stays visible but a friend-online banner
    // hides, since that one gives way to any popup. Only direct children are looked at.
    for (Node* child : getChildren()) {
        switch (child->getTag()) {
            case NOTIFICATION_TAG_FRIEND_ACCEPTED:
            case NOTIFICATION_TAG_CHALLENGE:
            case NOTIFICATION_TAG_FRIEND_LIMIT:
            case NOTIFICATION_TAG_FRIEND_REQUEST: child->setVisible(!isOfferOpen); break;
            case NOTIFICATION_TAG_FRIEND_ONLINE: child->setVisible(!popups().getTopPopup()); break;
        }
    }
}

void MainLobby::logEventsForNotification() {
    // Searches by each pair's popup id, in table order: with the inventory and the settings both
    // open, the inventory is logged.
    const auto* open = std::ranges::find_if(kBannerDismissals, isOpen, &std::pair<PopupId, const char*>::first);
    const char* place = open == std::end(kBannerDismissals) ? "notification_dismiss_main_menu" : open->second;
    game().logEvent("notification_cancel", place, "notification_cancel");
}

}  // namespace Tarlow
