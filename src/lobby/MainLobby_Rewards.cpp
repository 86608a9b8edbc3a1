// The lucky wheel's and the free coins' icons, counters and countdowns.
#include <algorithm>
#include <array>

#include "core/screen/Countdown.h"
#include "lobby/LobbyParts.h"
#include "lobby/MainLobby.h"
#include "lobby/TimeAway.h"
#include "server/ServerManager.h"
#include "server/SocketManager.h"
#include "skeleton/Skeleton.h"

namespace Tarlow {
namespace {

// Runs the lobby's two timed rewards, the wheel and the gift box, through shared routines that
// work on a RewardButton. Such a record holds the icon, the counter, the two groups of which one
// shows, and the profile key for the seconds left. The countdown starts with its label, and each
// tick lowers the profile's number; at zero it stops and the profile is fetched, whose arrival
// refreshes the counters. refreshComponents starts a reward's countdown over, and catchUpOnRewards
// takes off the time spent away.
constexpr TextStyle kNext{.size = 25, .colour = kGold};
constexpr TextStyle kTime{.size = 25, .align = HAlign::Left};
constexpr TextStyle kAvailable{.size = 35, .colour = {150, 255, 110}};
constexpr int kAvailableOpacity = 180;

constexpr const char* kWaiting = "Static_Idle";
constexpr const char* kUsedUp = "Static_Disable";
constexpr const char* kWheelTurns = "SpinWheel";
constexpr const char* kGiftHops = "Free_Rewards";

int giftsLeft() {
    // The limit less what was watched: 5 allowed and 2 viewed leave 3.
    return game().freeCoinsVO->getIntValueFor(FreeCoinsVO::kMaxVideoCount) -
           playerNumber(PlayerDetailVO::kFreeCoinAdsViewed);
}

int videoSpinsLeft() { return playerNumber(PlayerDetailVO::kDailySpinAdsLeft); }

Skeleton* starting(Skeleton* icon, const char* whenDue, int secondsLeft, int rewardsLeft) {
    // Being due comes before being used up. With 0 seconds and no rewards left the icon still
    // moves; with 40 seconds it shows the disabled pose at 0 rewards and the idle one at 2.
    icon->play(0, secondsLeft < 1 ? whenDue : rewardsLeft == 0 ? kUsedUp : kWaiting, true);
    return icon;
}

Node* addStopwatch(Node* group, const ZLayer::LayoutData& element) {
    Sprite* stopwatch = addTo(group, sprite("Common/Timer.png"), element);
    stopwatch->setContentSize(element.size);
    return stopwatch;
}

Node* addAvailable(Node* group, const ZLayer::LayoutData& element) {
    Label* word = addTo(group, label("Available", kAvailable), element);
    word->setOpacity(kAvailableOpacity);
    return word;
}

}  // namespace

void MainLobby::RewardButton::showAvailable(bool isAvailable) const {
    timerGroup->setVisible(!isAvailable);
    availableGroup->setVisible(isAvailable);
}

Node* MainLobby::addSpinWheelPart(const ZLayer::LayoutData& element) {
    if (element.is("Button2", "spinWheel2")) {
        Skeleton* icon = online(addSpinWheelIcon(this, element));
        return spinWheel.animation = starting(icon, kWheelTurns, playerNumber(spinWheel.timeKey), videoSpinsLeft());
    }
    if (element.is("Button2", "spinWheel"))
        return add(spriteButton(element, &MainLobby::spinWheelButtonClickFunc), element);
    if (element.is("Rect", "Oval_Bg2")) return addPill(spinWheel.timerGroup, element);
    if (element.is("Rect", "Oval_Bg4")) return addPill(spinWheel.availableGroup, element);
    if (element.is("Rect", "Timer2")) return addStopwatch(spinWheel.timerGroup, element);
    if (element.is("Label", "next2")) return addTo(spinWheel.timerGroup, label("NEXT-", kNext), element);
    if (element.is("Label", "spinAvailable")) return addAvailable(spinWheel.availableGroup, element);
    if (element.is("Label", "coinTimer2")) return addCountdown(spinWheel, element);
    if (element.is("Rect", "Red_Circle_1")) return online(add(counterDisc(element), element));
    if (element.is("Label", "luckyspincounter")) return addCounter(spinWheel, element);
    return nullptr;
}

Node* MainLobby::addFreeCoinsPart(const ZLayer::LayoutData& element) {
    if (element.is("Button2", "giftBox2")) {
        Skeleton* icon = online(addFreeCoinsIcon(this, element));
        return freeCoins.animation = starting(icon, kGiftHops, playerNumber(freeCoins.timeKey), giftsLeft());
    }
    if (element.is("Button2", "giftBox"))
        return add(spriteButton(element, &MainLobby::freeCoinsButtonClickFunc), element);
    if (element.is("Rect", "Oval_Bg1")) return addPill(freeCoins.timerGroup, element);
    if (element.is("Rect", "Oval_Bg3")) return addPill(freeCoins.availableGroup, element);
    if (element.is("Rect", "Timer1")) return addStopwatch(freeCoins.timerGroup, element);
    if (element.is("Label", "next1")) return addTo(freeCoins.timerGroup, label("NEXT-", kNext), element);
    if (element.is("Label", "freecoinavailable")) return addAvailable(freeCoins.availableGroup, element);
    if (element.is("Label", "coinTimer1")) return addCountdown(freeCoins, element);
    if (element.is("Rect", "Red_Circle")) return online(add(counterDisc(element), element));
    if (element.is("Label", "freeCoinCounter")) return addCounter(freeCoins, element);
    return nullptr;
}

/// A pill starts a group, which is shown or hidden as one.
Node* MainLobby::addPill(Node*& group, const ZLayer::LayoutData& element) {
    // The group has no offset of its own, so its children can use their layout positions
    // unchanged. The reference writes the new group into the RewardButton it came from.
    group = add(make<Node>(), Vec2{});
    return addTo(group, nineSlice("Common/Oval_Bg.png", element.size), element);
}

Node* MainLobby::addCountdown(RewardButton& reward, const ZLayer::LayoutData& element) {
    const int seconds = playerNumber(reward.timeKey);
    reward.timerNode = addTo(reward.timerGroup, label("", kTime.within(element.size)), element);
    setCountdown(reward.timerNode, seconds);
    // Switches both groups, so both pills must have been laid out before this label.
    reward.showAvailable(seconds < 1);
    if (seconds >= 1) {
        // Ticking starts before the direct call, since that call may find the reward due and stop
        // it again. The call also shows "Available" at once if videos are left, and uses the icon
        // to do so, which therefore has to exist already.
        startTicking(reward);
        (this->*reward.tick)();
    }
    return reward.timerNode;
}

Node* MainLobby::addCounter(RewardButton& reward, const ZLayer::LayoutData& element) {
    reward.counterLabel = online(add(counterLabel(), element));
    // Either counter refreshes both. The one that has no label yet is passed over by its own
    // check.
    refreshFreeCoinCounter();
    refreshLuckySpinCounter();
    return reward.counterLabel;
}

void MainLobby::refreshFreeCoinCounter() {
    if (freeCoins.counterLabel) freeCoins.counterLabel->setText(std::to_string(giftsLeft()));
}

void MainLobby::refreshLuckySpinCounter() {
    const bool isDue = playerNumber(spinWheel.timeKey) < 1;
    // When the wheel is due, the count is the daily free spin plus the full video limit: a limit
    // of 3 shows 4. While it waits, only the video spins still left are counted.
    const int spins = isDue ? game().luckySpinVO->getIntValueFor(LuckySpinVO::kMaxVideoCount) + 1 : videoSpinsLeft();
    if (spinWheel.counterLabel) spinWheel.counterLabel->setText(std::to_string(spins));
}

void MainLobby::startTicking(const RewardButton& reward) {
    // The tick method is copied into the callback, which thus keeps no reference to the
    // RewardButton.
    startCountdown(reward.timerNode, [this, tick = reward.tick] { (this->*tick)(); });
}

// While a video can still earn a reward, the countdown runs on behind "Available".

void MainLobby::changeFreeCoinsTime() {
    const bool isDue = tickPlayerCountdown(freeCoins.timerNode, freeCoins.timeKey) <= 0;
    // Neither due nor any video left: the timer group stays in view until the next tick.
    if (!isDue && giftsLeft() <= 0) return;
    freeCoins.showAvailable(true);
    freeCoins.animation->queue(0, kGiftHops, true);
    if (isDue) onRewardDue(freeCoins);
}

void MainLobby::changeLuckySpinTime() {
    const bool isDue = tickPlayerCountdown(spinWheel.timerNode, spinWheel.timeKey) <= 0;
    // With 40 seconds and 2 video spins left, "Available" shows and the ticking goes on. With no
    // spins left, nothing changes until the seconds reach 0.
    if (!isDue && videoSpinsLeft() <= 0) return;
    spinWheel.showAvailable(true);
    spinWheel.animation->play(0, kWheelTurns, true);
    if (isDue) onRewardDue(spinWheel);
}

void MainLobby::onRewardDue(const RewardButton& reward) {
    // Stopped before the fetch, or the following ticks would find the reward still due and ask for
    // the profile again.
    stopCountdown(reward.timerNode);
    fetchDueRewards();
}

void MainLobby::fetchDueRewards() {
    // A reconnection is fetching the profile already, and a second request would take its answer away.
    if (!sockets().isConnected() && isLoaderShown()) return;
    server().getProfile(ifAlive(this, &MainLobby::onProfileFetchedForFreeCoins));
}

void MainLobby::onProfileFetchedForFreeCoins(ErrorCode code) {
    // After a failed fetch the counters keep what they show.
    if (code != ERROR_CODE_OK) return;
    refreshFreeCoinCounter();
    refreshLuckySpinCounter();
}

void MainLobby::refreshComponents(RewardReminder reward) {
    // The restarts work on nodes from the layout, so a reward whose countdown was not built is
    // left alone.
    if (reward == REMINDER_LUCKY_SPIN && spinWheel.timerNode) restartLuckySpin();
    if (reward == REMINDER_FREE_COINS && freeCoins.timerNode) restartFreeCoins();
}

void MainLobby::restartFreeCoins() {
    refreshFreeCoinCounter();
    // Back to the timer for now; the changeFreeCoinsTime call below turns it to "Available" again
    // if a gift can still be earned.
    freeCoins.showAvailable(false);
    setCountdown(freeCoins.timerNode, playerNumber(freeCoins.timeKey));
    freeCoins.animation->play(0, giftsLeft() == 0 ? kUsedUp : kWaiting, true);
    // Asked before the tick below, which may stop the countdown, so that one already running is
    // not started a second time.
    const bool wasTicking = isCountdownRunning(freeCoins.timerNode);
    changeFreeCoinsTime();
    if (!wasTicking) startTicking(freeCoins);
}

void MainLobby::restartLuckySpin() {
    const int seconds = playerNumber(spinWheel.timeKey);
    refreshLuckySpinCounter();
    spinWheel.showAvailable(false);
    setCountdown(spinWheel.timerNode, seconds);
    if (videoSpinsLeft() == 0 && seconds > 0) {
        // The wheel finishes its turn first.
        spinWheel.animation->queue(0, kUsedUp, true);
    } else {
        spinWheel.animation->play(0, kWaiting, true);
    }
    // Started before the direct tick, so that a tick which finds the wheel due can still stop it.
    startTicking(spinWheel);
    changeLuckySpinTime();
}

bool MainLobby::catchUpOnRewards() {
    const int away = rewardTimeAway();
    // Worked out before the time is taken off, as it needs the old numbers. After 45 seconds away,
    // 30 left has run out and 60 has not; 0 was due before and does not count.
    const bool runsOut = std::ranges::any_of(std::array{spinWheel.timeKey, freeCoins.timeKey}, [away](const char* key) {
        const int left = playerNumber(key);
        return left >= 1 && left <= away;
    });
    updateTimerAfterIntruption(away);
    return runsOut;
}

void MainLobby::updateTimerAfterIntruption(int seconds) {
    // The profile's numbers are lowered first, because the labels below are set from them.
    takeTimeAwayOffRewards(seconds);
    for (const RewardButton* reward : {&spinWheel, &freeCoins})
        if (reward->timerNode) setCountdown(reward->timerNode, playerNumber(reward->timeKey));
}

}  // namespace Tarlow
