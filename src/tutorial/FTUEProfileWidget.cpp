/*
 * Fits the common seat to the tutorial's table by building only a few of its elements and
 * simplifying its counter and timer. The name and the counter are made here, a short list of
 * elements is passed to the base class, and whatever else the layout holds is left out.
 */
#include "tutorial/FTUEProfileWidget.h"

#include "engine/base/Strings.h"
#include "engine/scene/Progress.h"

namespace Tarlow {
namespace {

constexpr TextStyle kCounter{.size = 28, .outline = {{134, 52, 4}, 3}};
constexpr float kNameHeight = 40;
constexpr Vec2 kNameDrop{0, -24};

// The user's ring soon stands still: they may take as long as they like.
constexpr float kUsersRingRest = 85;
constexpr float kUsersRingTime = 3;
constexpr float kRingTime = 20;

}  // namespace

Node* FTUEProfileWidget::buildSeatElement(const ZLayer::LayoutData& element) {
    if (element.is("Label", "bidWin")) return bidWinLabel = add(label(counterText(), kCounter), element);
    if (element.is("Label", "playerName")) {
        const TextStyle style{.size = 26,
                              .box = {element.size.width, kNameHeight},
                              .align = isMirrored() ? HAlign::Left : HAlign::Right,
                              .shrinks = true};
        // The computer players' names are ours, and have their Hindi; the user's own is shown as written.
        Label* name =
            playerIndex == 0 ? playersWords(seatedName(playerIndex), style) : label(seatedName(playerIndex), style);
        return add(name, element.position + kNameDrop);
    }
    for (const char* shared : {"UI", "Bid", "profilePic", "timerGreen"}) {
        if (element.name == shared) return SeatWidget::buildSeatElement(element);
    }
    return nullptr;
}

// With 2 tricks won against a bid of 3 this gives "2/3"; at a bid of 0 the base class chooses the
// text.
std::string FTUEProfileWidget::counterText() const {
    if (GetPlayerBid() == 0) return SeatWidget::counterText();
    return formatted("%d/%d", GetCurrentHandWinsCount(), GetPlayerBid());
}

void FTUEProfileWidget::SetTimerVisibilityTo(bool visible) {
    if (timerGreen) timerGreen->setVisible(visible);
}

void FTUEProfileWidget::startTimer(bool runs) {
    // Filling the ring at once lets a run start full even if the last one stopped halfway. The
    // user's ring then sinks to 85 in 3 seconds and rests, the others' to 0 in 20.
    SetTimerTo(runs ? 100 : 0, 0);
    if (runs) playerIndex == 0 ? SetTimerTo(kUsersRingRest, kUsersRingTime) : SetTimerTo(0, kRingTime);
}

}  // namespace Tarlow
