/*
 * Runs the prize wheel's screen and its exchange with the service. A free spin or a watched video
 * leads to requestSpin; the answer names a slot, the wheel turns to it, and the claim goes out
 * when it stops. The claim's answer brings the new balance, waiting time and video count.
 * isSpinning spans that whole path and keeps the countdown, video results and reconnections from
 * changing the controls meanwhile. The buttons follow the player's stored time and video count, so
 * these must be stored before anything reads them.
 */
#include "rewards/LuckySpin.h"

#include "core/screen/Coins.h"
#include "core/screen/Countdown.h"
#include "core/screen/Texts.h"
#include "lobby/Hud.h"
#include "lobby/MainLobby.h"
#include "lobby/TimeAway.h"
#include "rewards/RewardParts.h"
#include "server/Reply.h"
#include "server/ServerManager.h"
#include "server/SocketManager.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor LuckySpinAssetList{.plistList = {"LuckySpin/LuckySpin.plist"}};

constexpr const char* kAnalyticsName = "LuckySpin";
constexpr const char* kBackButtonTimer = "backButton";
// Counted from the claim's answer, whether it succeeded or not.
constexpr float kBackButtonDelay = 3;
constexpr float kRenewalTime = 0.3f;
constexpr float kBackgroundScale = 1.18f;

constexpr TextStyle kSpinCaption{.size = 45, .outline = {kBlack, 2}, .shadow = {{166, 166, 166}, {1, -3}}};
constexpr TextStyle kVideoCount{.size = 36, .outline = {kBlack, 2}};
constexpr TextStyle kTimerText{.size = 40, .textColour = {134, 52, 4}};

// This and the next two read the player's record on each call, so a newly stored value takes
// effect at once.
int secondsLeft() { return playerNumber(PlayerDetailVO::kDailySpinTimeLeft); }
int videosLeft() { return playerNumber(PlayerDetailVO::kDailySpinAdsLeft); }
int playerCoins() { return playerNumber(PlayerDetailVO::kCoins); }
// A time of 0 or below counts as due.
bool isSpinDue() { return secondsLeft() < 1; }
// A video buys a spin only while the free one is still waiting, so the two spin buttons are not
// offered together.
bool canSpinAgain() { return !isSpinDue() && videosLeft() >= 1; }

std::string nextSpinText(int seconds) {
    return filledText("NEXT FREE SPIN: %s", {GameController::getDisplayTime(seconds)});
}

// Works out which spin this was from the videos left, so the claim's new count must be stored
// first. With 3 videos a day and 2 left it was video 1, logged as "spin_again_1"; with all 3 left
// it was the free spin, number 0, which the tally alone logs.
void logClaim() {
    const int videosADay = game().luckySpinVO->getIntValueFor(LuckySpinVO::kMaxVideoCount);
    const int video = videosADay - videosLeft();
    if (video >= 1) game().logEvent("video_rewards", "spin_again_" + std::to_string(video), "video_rewards");
    ClaimTally{"spin_reward_time", "coin_spin_wheel_", "coin_spin_again_", videosADay, 0}.logClaim(video);
}

}  // namespace

LuckySpin::LuckySpin() : GamePopup(LuckySpinAssetList, POPUP_ID_LUCKY_SPIN) {
    init(false);
    setTransperancy(0);
}

void LuckySpin::AssetsLoaded() {
    logPopupShown(kAnalyticsName);
    GamePopup::AssetsLoaded();
    LoadLayout("LuckySpin");
    // LoadLayout has to come first: it is what fills in the buttons, the cover and the timer label
    // used from here on.
    spinButton->setVisible(isSpinDue());
    spinAgainButton->setVisible(canSpinAgain());
    wheelCover->setVisible(!isSpinDue());
    if (!isSpinDue()) startTimer();

    listenForBackKey(this, [this] {
        // The key does no more than the button on screen could: while that is hidden for a video
        // or a spin, or the loader is up, the popup stays open.
        if (backButton->isVisible() && !isLoaderShown()) HD_onCloseBtnClick(nullptr);
    });
    rearrangeFriendBanners();
    showLoader(false);
}

void LuckySpin::onExit() {
    // -1 means that no spin has started a sound. Otherwise it would play on after the popup has
    // gone.
    if (spinSoundId != -1) game().stopSounds(spinSoundId);
    GamePopup::onExit();
}

// Keeps pointers to the parts that change later. Elements not known here are offered to the coin
// bar first and to the wheel last, which returns null for those it does not know either.
Node* LuckySpin::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "menuBg"))
        return add(scaled(Sprite::fromFile("res/BG/menuBg.jpg"), kBackgroundScale), visibleCentre());
    if (element.is("Label", "title")) return add(header("SPIN WHEEL", 55), element);
    if (element.is("Label", "timer")) return addTimer(element);
    if (element.is("Button2", "Spin")) return spinButton = addSpinButton(element);
    if (element.is("Button2", "SpinAgain")) return spinAgainButton = addSpinAgainButton(element);
    if (element.is("Button2", "btn_back"))
        return backButton = add(zooming(spriteButton(element, &LuckySpin::HD_onCloseBtnClick)), element);
    if (Node* part = addCoinBarPart(element)) return part;
    return addWheelPart(element);
}

Node* LuckySpin::addCoinBarPart(const ZLayer::LayoutData& element) {
    if (element.is("Button2", "iapCoin"))
        return add(ZLayer::ZButton::createSpriteZButton("Hud", "coinBase", nullptr), element);
    if (element.is("Label", "coins"))
        return coinsLabel = add(label(GameController::getDigitInNumberFormat(playerCoins()), {.size = 50}), element);
    if (!element.is("Rect", "Coins")) return nullptr;
    coinsIcon = add(sprite(element), element);
    coinsIcon->setContentSize(element.size);
    return coinsIcon;
}

Node* LuckySpin::addSpinButton(const ZLayer::LayoutData& element) {
    ZLayer::ZButton* button = add(zooming(spriteButton(element, &LuckySpin::HD_onSpinBtnClick)), element);
    button->setTitle(label("Spin", kSpinCaption));
    return button;
}

Node* LuckySpin::addSpinAgainButton(const ZLayer::LayoutData& element) {
    ZLayer::ZButton* button = add(greenButton("Spin again", &LuckySpin::HD_onSpinAgainBtnClick, 40), element);
    addVideoIcon(button, 15, 0.75f);
    Label* title = button->getTitle();
    // Just outside the title's upper right corner: a title of 200 by 50 puts the red circle and
    // its count at {225, 55}.
    const Vec2 corner{title->getContentSize().width + 25, title->getContentSize().height + 5};
    addTo(title, scaled(sprite("LuckySpin/Red_Circle.png"), 1.3f), corner);
    videoCountLabel = addTo(title, label(std::to_string(videosLeft()), kVideoCount), corner);
    return button;
}

Node* LuckySpin::addTimer(const ZLayer::LayoutData& element) {
    // Stays hidden until startTimer gives it a time to show.
    timerLabel = add(hidden(label("", kTimerText.within(element.size))), element);
    addTo(timerLabel, sprite("LuckySpin/timerBase.png"), element.size.centre(), -1);
    return timerLabel;
}

void LuckySpin::HD_onSpinBtnClick(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    // Without a connection the click does nothing, and the loader must not go up, as no answer
    // would come to lower it.
    if (!sockets().isConnected()) return;
    showLoader(true);
    requestSpin(kFreeSpin);
}

void LuckySpin::HD_onSpinAgainBtnClick(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    // When no video is ready, the back button stays. Otherwise the loader is up too, and
    // doClaimFreeCoins has to undo both.
    if (playVideoFor(REWARD_PLACEMENT_LUCKY_SPIN)) hideBackButton();
}

void LuckySpin::HD_onCloseBtnClick(ZLayer::ZButton*) {
    if (Hud* display = Hud::getObject()) display->refreshComponents();
    popups().dismissPopup(this);
}

void LuckySpin::hideBackButton() {
    // The last spin's timer would bring it back in the middle of this one.
    unschedule(kBackButtonTimer);
    backButton->setVisible(false);
}

// Ends what HD_onSpinAgainBtnClick began. A rewarded video goes straight to a spin, with the
// loader left up until onLuckySpinGet lowers it; an unrewarded one brings the back button back. A
// result that comes before the layout is built or during a spin changes nothing here.
void LuckySpin::doClaimFreeCoins(int rewarded) {
    loadRewardedVideos();
    if (!backButton || isSpinning) return;
    if (rewarded) return requestSpin(kVideoSpin);
    backButton->setVisible(true);
    showLoader(false);
}

void LuckySpin::updatePopupAfterInterruption() {
    // Null before the layout is built. During a spin the buttons are hidden on purpose and must
    // stay so.
    if (!spinButton || isSpinning) return;
    if (isSpinDue()) spinButton->setVisible(true);
    spinAgainButton->setVisible(canSpinAgain());
}

void LuckySpin::updateTheTimer() {
    // Writes the seconds to the label's tag, not its text.
    if (timerLabel) timerLabel->setTag(secondsLeft());
}

void LuckySpin::startTimer() {
    setCountdown(timerLabel, secondsLeft(), nextSpinText);
    timerLabel->setVisible(true);
    startCountdown(timerLabel, [this] { changeLuckySpinTime(); });
}

// Called by the countdown on each tick. If the time runs out during a spin, it returns without
// stopping the countdown, so a later tick finds the spin over and renews the wheel then.
void LuckySpin::changeLuckySpinTime() {
    // A spin that is under way ends first.
    if (tickCountdown(timerLabel, nextSpinText) > 0 || isSpinning) return;
    timerLabel->setVisible(false);
    stopCountdown(timerLabel);
    server().getProfile({});
    onSpinWheelRenew();
}

// Puts the controls in the state of a due free spin, behind a loader shown for 0.3 seconds.
void LuckySpin::onSpinWheelRenew() {
    for (Node* control : {backButton, spinButton}) control->setVisible(true);
    for (Node* control : {spinAgainButton, wheelCover}) control->setVisible(false);
    showLoader(true);
    runAfter(kRenewalTime, [] { showLoader(false); });
}

void LuckySpin::requestSpin(SpinType type) {
    // Set before the request goes out, so that a tick or a video result that comes before the
    // answer leaves the controls alone.
    isSpinning = true;
    hideBackButton();
    for (Node* control : {spinButton, spinAgainButton, wheelCover}) control->setVisible(false);
    server().getLuckySpinDetails(type, whileAlive(this, &LuckySpin::onLuckySpinGet));
}

void LuckySpin::onLuckySpinGet(ErrorCode code, const std::string& json) {
    showLoader(false);
    if (code != ERROR_CODE_OK) {
        // Releases the popup so that it can be closed. The spin buttons stay hidden until
        // updatePopupAfterInterruption shows them.
        isSpinning = false;
        backButton->setVisible(true);
        return offerToReconnect();
    }
    const Value data = dataOf(json);
    // Kept because the claim names this spin, and it is sent only when the wheel has stopped.
    dailySpinId = data["_id"].asString();
    spinTo(data["slot"].asInt());
}

void LuckySpin::onLuckySpinClaim(ErrorCode code, const std::string& json) {
    // Done before the code is looked at, so that a failed claim also ends the spin, puts out the
    // lights and brings the back button back.
    isSpinning = false;
    animateBulbs(false);
    scheduleOnce(kBackButtonTimer, kBackButtonDelay, [this] { backButton->setVisible(true); });
    if (code != ERROR_CODE_OK) return offerToReconnect();

    const Value data = dataOf(json);
    // The answer's "coins" is the new balance, not the prize.
    playCoinAnimation(visibleCentre(), data["coins"].asInt());
    // The free coins countdown keeps the time it has stood still.
    catchUpOnRewardTimes();
    // Everything below reads these two: the video count, the button, the analytics number, the
    // timer and the notification.
    for (const char* key : {PlayerDetailVO::kDailySpinTimeLeft, PlayerDetailVO::kDailySpinAdsLeft})
        game().playerVO->setValueFor(key, data[key].asInt());
    if (auto* lobby = currentSceneAs<MainLobby>()) lobby->refreshComponents(REMINDER_LUCKY_SPIN);

    videoCountLabel->setText(std::to_string(videosLeft()));
    spinAgainButton->setVisible(videosLeft() != 0);
    wheelCover->setVisible(true);
    logClaim();
    startTimer();
    game().setLocalNotificationFor(REMINDER_LUCKY_SPIN, secondsLeft());
    celebrate();
}

void LuckySpin::playCoinAnimation(Vec2 from, int newCoins) {
    // Must be read before the new balance overwrites it, or the label would have nothing to count
    // up from. The record changes at once, while the label waits for the coins to land.
    const int oldCoins = playerCoins();
    game().playerVO->setValueFor(PlayerDetailVO::kCoins, newCoins);
    flyCoins({.from = from, .to = coinsLabel->getPosition(), .onArrival = ifAlive(this, [this] { pulse(coinsIcon); })});
    runAfter(kCoinFlightTime, [=, this] { countUp(coinsLabel, oldCoins, newCoins); });
    playCoinSound(true);
}

}  // namespace Tarlow
