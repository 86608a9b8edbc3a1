/*
 * Keeps track of whose turn it is and how long it lasts, and runs the autoplay switch. passTurn
 * gives a seat a full ring, and the repeating timer drains it through updateCurrentTimer. Autoplay
 * changes when the service answers, in onAutoTurnListener, and cannot be switched during the
 * user's own turn.
 */
#include "server/SocketManager.h"
#include "table/GameplayScene.h"
#include "table/OnlineGame.h"
#include "table/PlayerProfileWidget.h"

namespace Tarlow {
namespace {

constexpr const char* kTurnTimer = "turnTimer";
constexpr float kPlaySeconds = 20;
constexpr float kRingStepTime = 0.9f;
/// Below this share of the user's time, every second ticks.
constexpr float kTickingPercent = 25;

}  // namespace

void GameplayScene::passTurn(int seat) {
    hideTurnTimers();
    turnSeat = seat;
    // Depends on curState, so a change from bidding to playing must be made before the turn is
    // passed.
    turnTimeLeft = turnSeconds();
    playerWidgets[seat]->SetTimerTo(100, 0);
    playerWidgets[seat]->SetTimerVisibilityTo(true);
    setEnableAutoPlay(!isUsersTurn());
}

void GameplayScene::hideTurnTimers() {
    for (PlayerProfileWidget* seat : playerWidgets) seat->SetTimerVisibilityTo(false);
}

void GameplayScene::startTurnTimer(float firstTick) {
    schedule(
        kTurnTimer, 1, [this] { updateCurrentTimer(); }, firstTick);
}

void GameplayScene::stopTurnTimer() {
    unschedule(kTurnTimer);
    hideTurnTimers();
}

int GameplayScene::turnSeconds() const {
    const bool isBidding = curState == TABLE_STATE_BIDDING;
    const float seconds = isBidding ? bidSeconds() : configuredSeconds(GameConfigVO::kCardThrowTimer, kPlaySeconds);
    // At least 1, because updateCurrentTimer divides by it; 0.5 seconds would otherwise be cut to
    // 0.
    return std::max(static_cast<int>(seconds), 1);
}

void GameplayScene::updateCurrentTimer() {
    if (!isSeat(turnSeat)) return;
    if (isUsersTurn() && turnTimeLeft <= 1 && Card::lastCard) Card::lastCard->moveBack();
    // With 20 seconds the first tick leaves 19, or 95 percent. The ticking starts at 4 left, 20
    // percent, as 5 is exactly 25, and stops at 0.
    const float percent = 100.f * --turnTimeLeft / turnSeconds();
    playerWidgets[turnSeat]->SetTimerTo(percent, kRingStepTime,
                                        isUsersTurn() && percent > 0 && percent < kTickingPercent);
}

void GameplayScene::hideAutoPlay() {
    if (autoPlayCoverLayer) autoPlayCoverLayer->setVisible(false);
    if (autoPlayLayer) autoPlayLayer->setVisible(false);
}

void GameplayScene::setEnableAutoPlay(bool enable) {
    autoPlayCover->setVisible(!enable);
    autoPlayButton->setEnabled(enable);
    autoPlayButton->setBright(isAutoPlay);
}

void GameplayScene::HD_onAutoPlayBtnClick(ZButton*) {
    game().logEvent("auto_play", isAutoPlay ? "autoplay_off" : "autoplay_on", "auto_play");
    autoPlayLayer->setVisible(true);
    // Asks for the opposite of the present setting but leaves isAutoPlay alone. The layer shown
    // above stays until onAutoTurnListener hides it.
    sockets().emit(EMIT_AUTO_TURN, {{"tableId", tableId}, {"flag", !isAutoPlay}});
}

void GameplayScene::HD_onDisableAutoTurnClick(ZButton*) {
    game().createToastMsg("You can't switch autoplay during your turn.");
}

void GameplayScene::onAutoTurnListener(const std::string& json) {
    // The old value is kept to tell a real switch to manual play from a repeated answer, which
    // must not raise the cards again.
    const bool wasAutoPlay = std::exchange(isAutoPlay, readMessage(json)["data"]["flag"].asBool());
    autoPlayButton->setBright(isAutoPlay);
    autoPlayLayer->setVisible(false);
    // The turn has overtaken the answer, and the service now waits for the user.
    if (wasAutoPlay && !isAutoPlay && curState == TABLE_STATE_PLAYING && isUsersTurn()) movePlayableCardsUp(true);
}

}  // namespace Tarlow
