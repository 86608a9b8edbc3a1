/*
 * Holds the switches for effects and background music, stores each change, and plays sounds
 * through the engine's audio only while their switch is on.
 */
#include "core/GameController.h"
#include "engine/audio/Audio.h"
#include "framework/ZButton.h"

using namespace engine;

void GameController::setSFXEnabled(bool on) {
    sfxEnabled = on;
    setBoolForKey("isSFXEnable", on);
    // Buttons read their own static switch, which has to follow this one.
    ZLayer::ZButton::sfxEnabled = on;
}

void GameController::setBGMEnabled(bool on) {
    bgmEnabled = on;
    setBoolForKey("isBGMEnable", on);
}

// While effects are off the caller gets kNoSound in place of a sound's id.
int GameController::playSFX(const std::string& file, bool loop) const {
    return sfxEnabled ? audio().play(file, loop) : Audio::kNoSound;
}

void GameController::playBGM(const std::string& file, bool loop) const {
    if (bgmEnabled) audio().play(file, loop);
}

void GameController::preloadSFX(const std::string& file) const { audio().preload(file); }

void GameController::stopSounds() const { audio().stopAll(); }

void GameController::stopSounds(int audioId) const { audio().stop(audioId); }
