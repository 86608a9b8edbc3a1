#pragma once

namespace ZLayer {

/// Swallows touches and keys until the next pass. A scene or popup that was asked for covers nothing before then, and a
/// quick second tap would act on a screen that the player has already left.
void pauseInputUntilNextPass();

}  // namespace ZLayer
