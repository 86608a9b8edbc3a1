// Playing again with the same friends.
#include "core/screen/Buttons.h"
#include "engine/base/Strings.h"
#include "store/offers/NeedMoreCoins.h"
#include "table/GameplayScene.h"
#include "table/OnlineGame.h"
#include "table/RoundOverPopup.h"

namespace Tarlow {
namespace {

constexpr float kDefaultRematchTime = 20;
/// The service's time has been running while the table showed its winner.
constexpr float kRematchTimeSpent = 4;

/// By `RematchAnswer`.
constexpr const char* kAnswerFrames[] = {"RoundOver/res_que.png", "RoundOver/res_tick.png", "RoundOver/req_cross.png"};

}  // namespace

Node* RoundOverPopup::buildRematchPart(const ZLayer::LayoutData& element) {
    if (element.is("Button2", "btn_rematch"))
        return rematchBtn = add(greenButton("Play Again", &RoundOverPopup::HD_rematchBtnClick, 30), element);
    if (element.is("Rect", "Rematch")) return rematchTimer = add(countdownRing("Common/Rematch.png"), element);
    // Names count from 1 and columns from 0, so "status1" fills column 0. The icon starts as
    // awaited, and refreshRematch sets the real answer.
    if (element.isLike("Rect", "status"))
        return statusIcons[getIndexFromLayoutNameString(element.name) - 1] = add(sprite(kAnswerFrames[0]), element);
    return nullptr;
}

void RoundOverPopup::startTimer() {
    // With the default this leaves 20 - 4 = 16 seconds.
    const float seconds = configuredSeconds(GameConfigVO::kRematchBtnTimer, kDefaultRematchTime) - kRematchTimeSpent;
    rematchTimer->runAction(
        sequence(rematchTimer->progressTo(seconds, 0), call([this] { makeRematchBtnEnable(false); })));
    // Answers may have arrived before the icons existed; they are drawn now.
    refreshRematch();
}

void RoundOverPopup::closeRematch() {
    // Set before the button is switched off, because the refresh in that call reads it to hide the
    // ring. When the time merely runs out the flag stays false and the empty ring remains.
    isTimerStopped = true;
    makeRematchBtnEnable(false);
}

void RoundOverPopup::makeRematchBtnEnable(bool enabled) {
    isRematchOpen = enabled;
    refreshRematch();
}

void RoundOverPopup::refreshRematch() {
    // Until the button is built, callers only change the stored state. The button stands for the
    // ring and the icons too, which are used below without tests of their own.
    if (!rematchBtn) return;
    restyle(rematchBtn, isRematchOpen ? "Common/btn_green.png" : "Common/btn_grey.png", isRematchOpen);
    rematchTimer->setVisible(!isTimerStopped);
    // This also drops the call that would have closed the button at the end of the countdown.
    if (isTimerStopped) rematchTimer->stopAllActions();
    for (int column = 0; column < kSeatCount; ++column) {
        // The enum's order must match kAnswerFrames. The new sprite serves only to look up the
        // frame.
        statusIcons[column]->setFrame(sprite(kAnswerFrames[static_cast<int>(rematchAnswers[column])])->getFrame());
    }
}

void RoundOverPopup::HD_rematchBtnClick(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    // With too few coins the purchase popup opens and the method ends before anything is greyed
    // out, so the user can press again afterwards.
    if (playerNumber(PlayerDetailVO::kCoins) < game().getReqCoinsForLobby(lobbyId)) {
        game().logEvent("mode_status", "out_of_coins_playagain", "mode_status");
        openPopup<NeedMoreCoins>(lobbyId);
        return;
    }
    // A single round in lobby 3 is logged as "pwf_quick_3_playagain", and any other number of
    // rounds as classic.
    game().logEvent("mode_status", formatted("pwf_%s_%d_playagain", totalRounds == 1 ? "quick" : "classic", lobbyId),
                    "mode_status");
    // Greying out Home also turns off the back key, until onPrematchGameListener finds the user
    // alone.
    restyle(homeBtn, "Common/btn_grey.png", false);
    if (auto* table = currentSceneAs<GameplayScene>()) table->callRematchEvent(GameplayScene::kPlayAgain);
}

void RoundOverPopup::onRematchGameListener(const std::string& json) {
    const ValueMap message = readMessage(json);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Only a yes is recorded. A seat without one keeps its earlier answer, so repeated
        // messages do no harm.
        if (message["players"].at(seat)["rematch"].asBool()) rematchAnswers[getIndex(seat)] = RematchAnswer::Accepted;
    }
    refreshRematch();
}

void RoundOverPopup::onPrematchGameListener(const std::string& json) {
    const bool isAlone = readMessage(json)["playersInfo"].asVector().size() == 1;
    // With only one player left there is nobody to wait for, so the way home opens again.
    if (isAlone && homeBtn) restyle(homeBtn, "Common/btn_yellow.png", true);
    // Whoever has not answered by now counts as declined; accepted answers stay.
    std::ranges::replace(rematchAnswers, RematchAnswer::Awaited, RematchAnswer::Declined);
    refreshRematch();
}

}  // namespace Tarlow
