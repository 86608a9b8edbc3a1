#pragma once

#include "core/GameController.h"
#include "core/data/PlayerDetailVO.h"

namespace Tarlow {

/// How far a player is through the guidance: the player's "tutorialFlag".
enum TutorialFlag : int {
    TUTORIAL_FLAG_UNDECIDED,
    /// The tutorial was completed or skipped.
    TUTORIAL_FLAG_DONE,
    /// It was declined, or the first online game has begun; playing with friends is still to be shown.
    TUTORIAL_FLAG_PWF_PENDING,
    TUTORIAL_FLAG_PWF_DONE,
};

inline int tutorialFlag() { return playerNumber(PlayerDetailVO::kTutorialFlag); }

}  // namespace Tarlow
