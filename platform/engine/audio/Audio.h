#pragma once

#include <memory>
#include <string>

namespace engine {

/// Plays sound files. Main thread only.
class Audio {
public:
    static constexpr int kNoSound = -1;

    virtual ~Audio() = default;

    /// The id of the playing sound, or kNoSound.
    virtual int play(const std::string& path, bool loop = false, float volume = 1) = 0;
    virtual void preload(const std::string& path) = 0;
    /// An id whose sound has ended is ignored.
    virtual void stop(int id) = 0;
    virtual void stopAll() = 0;
};

/// Plays through the sound card, or stays silent when there is none. Long files are streamed, one at a time.
std::unique_ptr<Audio> createMixerAudio();

Audio& audio();

}  // namespace engine
