/*
 * Plays one streamed and twelve overlapping looped sounds through SDL_mixer on the dummy audio
 * driver, then stops them by id and counts what still plays.
 */
#include <cstdlib>

#include <SDL2/SDL_mixer.h>

#include "support/EngineTest.h"

namespace engine {
namespace {

using AudioTest = support::EngineTest;

TEST_F(AudioTest, TheMixerPlaysManySoundsAtOnceAndStopsThemById) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const std::unique_ptr<Audio> mixer = createMixerAudio();
    const int music = mixer->play("sounds/home_bgm.mp3", true);
    std::vector<int> loops;
    for (int i = 0; i < 12; ++i) loops.push_back(mixer->play("sounds/15_UITapSFX.mp3", true));
    EXPECT_TRUE(Mix_PlayingMusic()) << "music is streamed";
    EXPECT_EQ(Mix_Playing(-1), 12);

    // The stop leaves 11 channels busy and the next sound brings back 12. The second stop repeats
    // an id that is already spent, so the count has to stay at 12.
    mixer->stop(loops[0]);
    mixer->play("sounds/15_UITapSFX.mp3", true);
    mixer->stop(loops[0]);
    EXPECT_EQ(Mix_Playing(-1), 12) << "an old id does not stop the sound that took its channel";
    mixer->stop(music);
    EXPECT_FALSE(Mix_PlayingMusic());

    const auto& broken = tolerateBrokenResources();
    EXPECT_EQ(mixer->play("sounds/absent.mp3"), Audio::kNoSound);
    EXPECT_EQ(broken.size(), 1u);
}

}  // namespace
}  // namespace engine
