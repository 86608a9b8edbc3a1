/*
 * Puts the clock, the display and the audio in a test's hands. The engine calls them through its
 * own interfaces, while the test sets or reads their public state directly. Nothing is played and
 * no browser opens; such requests are only noted down.
 */
#pragma once

#include <atomic>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/window/Display.h"

namespace support {

/// Moves only when the driver steps it.
class VirtualClock final : public engine::Clock {
public:
    /// A Wednesday, at noon UTC.
    static constexpr std::int64_t kStart = 1'767'787'200'000;

    // Kept in microseconds, as a frame is no whole number of milliseconds. Sixty frames of 16667
    // make 1000020, which reads as 1000 milliseconds.
    std::int64_t nowMillis() const override { return kStart + micros_ / 1000; }
    void advance(double seconds) { micros_ += static_cast<std::int64_t>(seconds * 1e6 + 0.5); }

private:
    // Atomic, so that other threads may read the time while the driver moves it.
    std::atomic<std::int64_t> micros_ = 0;
};

class FakeDisplay final : public engine::Display {
public:
    engine::Size frameSize() const override { return frame; }
    // The inset shifts the left edge and keeps the right one: 80 of 1280 leaves 1200, starting at
    // 80.
    engine::Rect safeArea() const override { return {{leftInset, 0}, {frame.width - leftInset, frame.height}}; }
    std::string language() const override { return languageCode; }
    std::string clipboardText() const override { return clipboard; }
    void setClipboardText(const std::string& text) override { clipboard = text; }

    engine::Size frame{1280, 720};
    float leftInset = 0;
    std::string languageCode = "en";
    std::string clipboard;
    std::vector<std::string> openedUrls;

private:
    bool launchBrowser(const std::string& url) override {
        openedUrls.push_back(url);
        return true;
    }
};

/// Records what was played, and reports files that do not exist.
class RecordingAudio final : public engine::Audio {
public:
    int play(const std::string& path, bool loop, float) override {
        check(path);
        played.push_back(path);
        // Ids follow the length of the list and start at 1. Clearing the list would give them out
        // again and could overwrite a running loop.
        const int id = static_cast<int>(played.size());
        if (loop) loops_[id] = path;
        return id;
    }
    void preload(const std::string& path) override {
        check(path);
        preloaded.push_back(path);
    }
    // A sound that does not loop has no entry, so stopping it changes nothing.
    void stop(int id) override { loops_.erase(id); }
    void stopAll() override { loops_.clear(); }

    std::vector<std::string> looping() const {
        std::vector<std::string> paths;
        for (const auto& [id, path] : loops_) paths.push_back(path);
        return paths;
    }

    std::vector<std::string> played;
    std::vector<std::string> preloaded;

private:
    static void check(const std::string& path) {
        if (!engine::files().exists(path)) engine::reportBrokenResource("sound " + path);
    }

    std::map<int, std::string> loops_;
};

}  // namespace support
