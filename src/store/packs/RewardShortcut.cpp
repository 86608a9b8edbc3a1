/*
 * Shows one reward as an icon with a countdown, for either of two rewards described by a constant
 * Kind. addPart builds the matching layout elements, and the pieces of the countdown share one
 * layer, so that they show and hide together. The time left is read from the player's data, which
 * each tick counts down; at zero the icon changes to its due animation and the profile is fetched
 * again.
 */
#include "store/packs/RewardShortcut.h"

#include "core/screen/Countdown.h"
#include "core/screen/Screen.h"
#include "lobby/LobbyParts.h"
#include "server/ServerManager.h"
#include "skeleton/Skeleton.h"

namespace Tarlow {

struct RewardShortcut::Kind {
    const char* timeKey;
    Skeleton* (*addIcon)(Node*, const ZLayer::LayoutData&);
    const char* dueAnimation;
    /// Its elements' names.
    const char *icon, *pill, *stopwatch, *caption, *time;
};

namespace {

// The names must match the layout exactly, and their numbers do not pair up: the free coins use
// Timer1 and Oval_Bg1, but next2 and coinTimer2.
constexpr RewardShortcut::Kind kFreeCoins{PlayerDetailVO::kFreeCoinTimeLeft,
                                          addFreeCoinsIcon,
                                          "Free_Rewards",
                                          "giftBox2",
                                          "Oval_Bg1",
                                          "Timer1",
                                          "next2",
                                          "coinTimer2"};
constexpr RewardShortcut::Kind kLuckySpin{PlayerDetailVO::kDailySpinTimeLeft,
                                          addSpinWheelIcon,
                                          "SpinWheel",
                                          "spinWheel2",
                                          "Oval_Bg2",
                                          "Timer2",
                                          "next1",
                                          "coinTimer1"};

constexpr TextStyle kCaption{.size = 22};
constexpr TextStyle kTime{.size = 22, .align = HAlign::Left};
constexpr int kTimerZOrder = 1;

}  // namespace

// Used up once the advertisements viewed equal the configured maximum. The result is fixed when
// the shortcut is made and does not follow later changes.
RewardShortcut* RewardShortcut::freeCoins() {
    const int videos = game().freeCoinsVO->getIntValueFor(FreeCoinsVO::kMaxVideoCount);
    return make<RewardShortcut>(kFreeCoins, playerNumber(PlayerDetailVO::kFreeCoinAdsViewed) == videos);
}

RewardShortcut* RewardShortcut::luckySpin() {
    return make<RewardShortcut>(kLuckySpin, playerNumber(PlayerDetailVO::kDailySpinAdsLeft) == 0);
}

// The timer layer exists from construction on, so the layout may deliver the pill, stopwatch,
// caption and time in any order.
RewardShortcut::RewardShortcut(const Kind& kind, bool isUsedUp)
    : kind(kind), isUsedUp(isUsedUp), timerLayer(addTo(this, make<Node>(), Vec2{}, kTimerZOrder)) {}

Node* RewardShortcut::addPart(const ZLayer::LayoutData& element) {
    if (element.is("Button2", kind.icon)) return addIcon(element);
    if (element.is("Rect", kind.pill)) return addTo(timerLayer, nineSlice("Common/Oval_Bg.png", element.size), element);
    if (element.is("Rect", kind.stopwatch))
        return addTo(timerLayer, sized(sprite("Common/Timer.png"), element.size), element);
    if (element.is("Label", kind.caption)) return addTo(timerLayer, label("NEXT-", kCaption), element);
    if (element.is("Label", kind.time)) return addCountdown(element);
    return nullptr;
}

Node* RewardShortcut::addIcon(const ZLayer::LayoutData& element) {
    icon = kind.addIcon(this, element);
    icon->setName(element.name);
    // A due reward wins over a used-up one: with 0 seconds left the due animation plays in both
    // cases. With 30 left, a used-up shortcut plays Static_Disable and another Static_Idle.
    icon->play(0, secondsLeft() < 1 ? kind.dueAnimation : isUsedUp ? "Static_Disable" : "Static_Idle", true);
    return icon;
}

Node* RewardShortcut::addCountdown(const ZLayer::LayoutData& element) {
    timerLabel = addTo(timerLayer, label("", kTime.within(element.size)), element);
    setCountdown(timerLabel, secondsLeft());
    // From 1 second up the layer shows and the countdown runs; at 0 it stays hidden and no
    // countdown starts.
    timerLayer->setVisible(secondsLeft() >= 1);
    if (timerLayer->isVisible()) startCountdown(timerLabel, [this] { tick(); });
    return timerLabel;
}

void RewardShortcut::updateTheTimer() {
    // Else the next tick would write the old count back.
    if (timerLabel && timerLayer->isVisible()) setCountdown(timerLabel, secondsLeft());
}

int RewardShortcut::secondsLeft() const { return playerNumber(kind.timeKey); }

void RewardShortcut::tick() {
    // While a second or more remains there is nothing else to do. The steps below run once for
    // each countdown, since it is stopped first, and they need the icon to have been built.
    if (tickPlayerCountdown(timerLabel, kind.timeKey) >= 1) return;
    stopCountdown(timerLabel);
    timerLayer->setVisible(false);
    icon->play(0, kind.dueAnimation, true);
    server().getProfile();
}

}  // namespace Tarlow
