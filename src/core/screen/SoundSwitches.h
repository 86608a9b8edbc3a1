#pragma once

#include "core/GameController.h"
#include "framework/ZButton.h"

// A switch is on while its button is bright. Flipping it stores the setting and acts at once.
namespace Tarlow {

/// Off stops every sound; on starts `music` from its beginning.
inline void flipMusicSwitch(ZLayer::ZButton* button, const std::string& music) {
    const bool on = !button->isBright();
    game().setBGMEnabled(on);
    on ? game().playBGM(music) : game().stopSounds();
    button->setBright(on);
}

inline void flipSoundSwitch(ZLayer::ZButton* button) {
    const bool on = !button->isBright();
    game().setSFXEnabled(on);
    button->setBright(on);
}

}  // namespace Tarlow
