/*
 * Plays sounds through SDL_mixer in two ways. Small files are loaded whole, cached and played on a
 * channel, while large ones are streamed as the single piece of music. Both take their ids from
 * one counter, so `stop` can look for an id in either place. Without a device `open_` is false and
 * `play` returns kNoSound.
 */
#include <array>
#include <filesystem>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr int kChannels = 32;
constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr std::uintmax_t kStreamedFromBytes = 200'000;

bool isStreamed(const std::string& path) {
    // A file whose size can't be read raises no exception and counts as an effect; loading it then
    // reports the problem.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(files().fullPath(path), error);
    return !error && size >= kStreamedFromBytes;
}

class MixerAudio final : public Audio {
public:
    MixerAudio()
        : open_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
        if (open_) {
            Mix_AllocateChannels(kChannels);
        } else {
            logLine("no sound device; playing silently");
        }
    }

    ~MixerAudio() override {
        // Chunks and music must be freed while the mixer is still open, which is too early to
        // leave to the members' own destructors.
        stopAll();
        effects_.clear();
        if (open_) Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int play(const std::string& path, bool loop, float volume) override {
        if (!open_) return kNoSound;
        const int level = static_cast<int>(volume * MIX_MAX_VOLUME);
        return isStreamed(path) ? playMusic(path, loop, level) : playEffect(path, loop, level);
    }

    void preload(const std::string& path) override {
        if (open_ && !isStreamed(path)) effect(path);
    }

    void stop(int id) override {
        if (!open_) return;
        // Freeing the music also halts it.
        if (id == musicId_) music_.reset();
        for (int channel = 0; channel < kChannels; ++channel) {
            // A reused channel carries the newer id, so the id of a sound that has ended matches
            // nothing. Ids start at 1.
            if (channelIds_[channel] == id) Mix_HaltChannel(channel);
        }
    }

    void stopAll() override {
        if (open_) Mix_HaltChannel(-1);
        music_.reset();
    }

private:
    using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;
    using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;

    Mix_Chunk* effect(const std::string& path) {
        // A failed load leaves an empty entry, so the next call tries again and reports again.
        Chunk& chunk = effects_[path];
        if (!chunk) chunk.reset(Mix_LoadWAV(files().fullPath(path).c_str()));
        if (!chunk) reportBrokenResource("sound " + path);
        return chunk.get();
    }

    int playEffect(const std::string& path, bool loop, int level) {
        Mix_Chunk* chunk = effect(path);
        // Channel -1 asks for any free one; if all are busy the sound is dropped. The last
        // argument counts extra rounds: 0 plays once, -1 without end.
        const int channel = chunk ? Mix_PlayChannel(-1, chunk, loop ? -1 : 0) : -1;
        if (channel < 0) return kNoSound;
        // The volume belongs to the channel and would otherwise stay as the last sound there left
        // it.
        Mix_Volume(channel, level);
        return channelIds_[channel] = ++lastId_;
    }

    int playMusic(const std::string& path, bool loop, int level) {
        // Ends the music that was playing, even if the new file fails to load.
        music_.reset(Mix_LoadMUS(files().fullPath(path).c_str()));
        // Here 1 means once, unlike the 0 for channels.
        if (!music_ || Mix_PlayMusic(music_.get(), loop ? -1 : 1) != 0) {
            reportBrokenResource("music " + path);
            return kNoSound;
        }
        Mix_VolumeMusic(level);
        return musicId_ = ++lastId_;
    }

    bool open_;
    std::map<std::string, Chunk> effects_;
    Music music_;
    std::array<int, kChannels> channelIds_{};
    int musicId_ = 0;
    int lastId_ = 0;
};

}  // namespace

std::unique_ptr<Audio> createMixerAudio() { return std::make_unique<MixerAudio>(); }

}  // namespace engine
