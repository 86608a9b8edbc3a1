/*
 * Fills the common dialog with a warning about the lost entry amount and draws that amount below
 * the text. Resuming has no handler here, while leaving hands over to the table's
 * acceptChallenge().
 */
#include "table/ChallengeGameExit.h"

#include "table/GameplayScene.h"

namespace Tarlow {
namespace {

// The stake stands under the message here, and over it in the layout.
constexpr Vec2 kCoinShift{30, -150};
// Both shifts lower the stake by 150, so the coin and the amount stay on one line; change them
// together.
constexpr Vec2 kAmountShift{0, -150};
constexpr TextStyle kAmount{.size = 45, .align = HAlign::Left};

}  // namespace

Dialog::Content ChallengeGameExit::describe() {
    return {.analyticsName = "ChallengeGameExit",
            .title = "LEAVE GAME?",
            .message = "On leaving game you will\nloose your entry amount",
            .messageStyle = {.size = 45, .lineSpacing = -10},
            .messageShift = {0, 65},
            .resume = {"Resume"},
            .exit = {"Leave", handler(&ChallengeGameExit::HD_onExitBtnClick)}};
}

Node* ChallengeGameExit::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "currency"))
        return add(scaled(sprite("Common/Coins.png"), 0.6f), element.position + kCoinShift);
    if (element.is("Label", "coins")) {
        // The minus sign is put in front of the text, so entryCoins is expected to be positive:
        // 500 shows as "-500".
        Label* loss = label("-" + std::to_string(entryCoins), kAmount.within(element.size));
        return add(loss, element.position + kAmountShift);
    }
    return Dialog::CreateCustomLayoutObject(element);
}

/// The dialog goes with the table.
void ChallengeGameExit::HD_onExitBtnClick(ZLayer::ZButton*) {
    // If the current scene is not the table, the click does nothing.
    if (auto* table = currentSceneAs<GameplayScene>()) table->acceptChallenge();
}

}  // namespace Tarlow
