#pragma once

#include <optional>

#include "core/screen/Screen.h"
#include "lobby/ConnectSteps.h"
#include "server/SocketEvents.h"

namespace engine {
class ScrollView;
class Skeleton;
}  // namespace engine

namespace Tarlow {

/// The hub: every road ends here, and every feature opens from here. It works without a connection too, in grey; a tap
/// on an online feature then reconnects first. Others reach it through `currentSceneAs<MainLobby>()`, also while it is
/// still loading.
class MainLobby : public GameScene {
public:
    /// `fromGame` when a table has just been left, which earns an interstitial.
    explicit MainLobby(bool fromGame);

    /// The gate before every online feature. Offline it starts to reconnect, and keeps `action` to run it once the
    /// lobby is online and no popup is waiting.
    bool isUserConnected(ZLayer::ZButton::Callback action = nullptr);
    /// Opens the most urgent of the popups that are waiting. Each one's closing calls it again.
    void openPopupWithSequence();
    void openMaintenancePopup();

    void spinWheelButtonClickFunc(ZLayer::ZButton*);
    void freeCoinsButtonClickFunc(ZLayer::ZButton*);

    /// Starts a reward's countdown again after a claim.
    void refreshComponents(RewardReminder reward);
    void refreshTenRupeeIcon();
    /// Shows the badges that the player's values ask for.
    void updateUIFromGetProfile();

    /// Hides the friend banners that the open popups leave no room for, and shows the others.
    void checkForNotificationsVisiblity();
    /// For a banner that the player closes.
    static void logEventsForNotification();

private:
    /// The lucky wheel or the free coins: an icon with a counter, over a countdown or the word "Available".
    struct RewardButton {
        const char* timeKey;
        void (MainLobby::*tick)();
        Skeleton* animation = nullptr;
        Label* counterLabel = nullptr;
        Node* timerGroup = nullptr;
        Node* availableGroup = nullptr;
        Label* timerNode = nullptr;

        void showAvailable(bool isAvailable) const;
    };

    static bool isOpen(PopupId id) { return popups().getPopupWithId(id) != nullptr; }
    /// Whether the player came straight from the splash or the login screen.
    static bool isFirstVisit();

    // The scene's life.
    void AssetsLoaded() override;
    void onGameInterrupt(bool resumed) override;
    void onDismissPopup(int popupId, std::string data) override;
    void onBackKey();

    // MainLobby_Layout.cpp
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addScenery(const ZLayer::LayoutData& element);
    Node* addPlayButton(const ZLayer::LayoutData& element);
    Node* addFeatureButton(const ZLayer::LayoutData& element);
    Node* addArenaButton(const ZLayer::LayoutData& element);
    Node* addArenaPart(const ZLayer::LayoutData& element);
    void onArenaIconAnimationComplete();
    Node* addHud(const ZLayer::LayoutData& element);
    /// Makes a control turn grey while the lobby is offline.
    template <class T>
    T* online(T* control) {
        onlineControls.push_back(control);
        return control;
    }

    // MainLobby_Hint.cpp
    void addHintPart(const ZLayer::LayoutData& element);
    Node* createClassicLobbyIconCutOut(Vec2 hole);
    void setFtueUiVisible(bool visible);

    // MainLobby_Rewards.cpp
    Node* addSpinWheelPart(const ZLayer::LayoutData& element);
    Node* addFreeCoinsPart(const ZLayer::LayoutData& element);
    Node* addPill(Node*& group, const ZLayer::LayoutData& element);
    Node* addCountdown(RewardButton& reward, const ZLayer::LayoutData& element);
    Node* addCounter(RewardButton& reward, const ZLayer::LayoutData& element);
    void startTicking(const RewardButton& reward);
    void changeFreeCoinsTime();
    void changeLuckySpinTime();
    void onRewardDue(const RewardButton& reward);
    void fetchDueRewards();
    /// Takes the time that the countdowns stood still off them. True when one of them ran out in it.
    bool catchUpOnRewards();
    void onProfileFetchedForFreeCoins(ErrorCode code);
    void refreshFreeCoinCounter();
    void refreshLuckySpinCounter();
    void restartFreeCoins();
    void restartLuckySpin();
    void updateTimerAfterIntruption(int seconds);

    // MainLobby_Buttons.cpp
    void connectButtonClickFunc(ZLayer::ZButton*);
    void classicButtonClickFunc(ZLayer::ZButton*);
    void quickButtonClickFunc(ZLayer::ZButton*);
    void pwfButtonClickFunc(ZLayer::ZButton*);
    void computerButtonClickFunc(ZLayer::ZButton*);
    void onStoreClick(ZLayer::ZButton*);
    void onTaskClick(ZLayer::ZButton*);
    void onInventoryClick(ZLayer::ZButton*);
    void onLeaderboardClick(ZLayer::ZButton*);
    void onTenRupeeBtnClick(ZLayer::ZButton*);
    void onArenaBtnClick(ZLayer::ZButton*);
    void onGetArenaProfileRequest(ErrorCode code, const std::string& text);

    // MainLobby_Connection.cpp
    void onConfigDownload(ErrorCode code, const std::string& text);
    void onInventoryDownloadSuccess(ErrorCode code, const std::string&);
    void resumeStoredLogin();
    void onProfileLoadComplete(ErrorCode code);
    void showFreshProfile();
    void doReLoginSilent();
    void onLoginResponse(ErrorCode code);
    void onSocketConnect(ErrorCode code);
    void giveUpConnecting(const std::string& toast);
    void updateButtonsIfUserConnected(bool connected);
    void placeLogo(bool connected);

    // MainLobby_Popups.cpp
    bool routeNotification();
    void routeLocalNotification(int id);
    void openChallengeAfterPushNotification(const Value& extraData);
    void runPostponed(const ZLayer::ZButton::Callback& action);
    static void showFinishedGame(const std::string& pointsTableJson);

    // MainLobby_Socket.cpp
    void onSocketAckListener(Emit emit, const std::string& json);
    void onFriendAck(int status, const Value& data);
    void rebuild();
    void onProfileFetched(ErrorCode);
    void onFrdChallengeReqListener(const std::string& json);
    void onFriendOnline(const std::string& json);
    void onFrdSendReqListener(const std::string& json);
    void onFrdAckReqListener(const std::string& json);
    void onNotificationBadgeListener(const std::string& json);
    void onRejoinRoomListener(const std::string& json);
    void onRejoinMatchMakingListener(const std::string& json);

    ZLayer::ZButton::Callback retryCallback;
    SilentLogin silentLogin;
    /// While the app is in the background.
    bool isInterrupted = false;
    std::optional<int> presentedCrownId;

    std::vector<Node*> onlineControls;
    Node* connectButton = nullptr;
    Node* logo = nullptr;
    float leaningLogoX = 0;
    ScrollView* lobbyScrollView = nullptr;
    Node* quickPlayButton = nullptr;
    Node* pwfBadge = nullptr;
    Node* taskBadge = nullptr;
    Node* tenRupeeButton = nullptr;

    Node* arenaButton = nullptr;
    Skeleton* arenaAnimation = nullptr;
    Node* arenaNewTag = nullptr;
    Node* arenaBadge = nullptr;
    Label* arenaBadgeLabel = nullptr;

    RewardButton spinWheel{PlayerDetailVO::kDailySpinTimeLeft, &MainLobby::changeLuckySpinTime};
    RewardButton freeCoins{PlayerDetailVO::kFreeCoinTimeLeft, &MainLobby::changeFreeCoinsTime};

    // The first-game hint; null for a player who is past it.
    Node* quickPlayCutOut = nullptr;
    Node* hintDimming = nullptr;
    Node* ftueCallout = nullptr;
    Node* calloutLabel = nullptr;
    Node* handHint = nullptr;
};

}  // namespace Tarlow
