/*
 * Ends a test run early and prints a verdict on the state that the game was left in. It does
 * nothing unless TARLOW_SPOIL is set when open is called. After that, the first failed
 * expectation, the due time or a plain close leads to the same ending, which watches the screen,
 * checks the saved player, prints the host's log and leaves the process.
 */
#include "support/Inquest.h"

#include <cstdlib>
#include <iostream>

#include <gmock/gmock.h>

#include "core/screen/Navigation.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace support::inquest {

using namespace engine;

namespace {

/// The longest frame that the engine takes whole.
constexpr float kSlowFrame = 0.25f;
// In steps of a quarter second, the watch lasts from 20 to 240 steps.
constexpr float kShortestWatch = 5;
constexpr float kLongestWatch = 60;

class Inquest : public testing::EmptyTestEventListener {
public:
    Inquest(Driver& driver, const RecordingHost& host, std::function<void()> beforeFrame, Value until)
        : driver_(driver), host_(host), beforeFrame_(std::move(beforeFrame)), until_(std::move(until)) {}

    bool isDue() const {
        // Compared in milliseconds of the virtual clock. Without a number it is never due.
        return until_.isNumber() && static_cast<double>(driver_.clock.nowMillis()) > until_.asDouble();
    }

    void close() {
        // A failure during the closing steps calls this again; the second call returns and the
        // first goes on.
        if (std::exchange(isClosing_, true)) return;
        const char* verdict = "sound";
        if (driver_.isRunning() && staysBusy()) verdict = "endless overlay";
        // Checked last, so a damaged player outweighs an endless overlay.
        if (!isSavedPlayerIntact()) verdict = "saved player damaged";
        printHostLog();
        std::cout << "verdict " << verdict << std::endl;
        // Leaves at once, without destructors. The exit code is 0 for any verdict, so the printed
        // line alone carries the result.
        std::_Exit(0);
    }

private:
    // After a failed expectation, a journey would go on to use what is not there.
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (!result.failed()) return;
        std::cout << "the journey ends in line " << result.line_number() << " of "
                  << (result.file_name() ? result.file_name() : "a library") << std::endl;
        close();
    }

    bool staysBusy() {
        for (float watched = 0; watched < kLongestWatch; watched += kSlowFrame) {
            // An overlay that goes early does not end the watch, since another may follow within
            // the first seconds.
            if (watched >= kShortestWatch && !Tarlow::isLoaderShown()) break;
            driver_.clock.advance(kSlowFrame);
            // The driver's own frame loop is not used here, so its hook has to be called by hand.
            beforeFrame_();
            driver_.runningEngine().step(kSlowFrame);
        }
        driver_.runningEngine().draw();
        std::cout << "the screen says " << testing::PrintToString(driver_.shownTexts()) << std::endl;
        return Tarlow::isLoaderShown();
    }

    bool isSavedPlayerIntact() const {
        // Read afresh from the disk, so it works without a running engine. No file means that
        // nothing was saved, which is no damage.
        const auto text = Files(resourceFolder(), driver_.home.path()).read(driver_.home.path() + "VOFiles/playerdata");
        if (!text) return true;
        const Value player = parseJson(*text).value_or(Value{});
        // Zero is a fair amount; a negative, missing or non-numeric one is damage.
        const auto isAmount = [&](const char* key) { return player[key].isNumber() && player[key].asInt() >= 0; };
        return player["_id"].isString() && player["name"].isString() &&
               std::ranges::all_of(std::array{"coins", "cash", "xp", "level"}, isAmount);
    }

    /// What a real host would have written to its log.
    void printHostLog() const {
        const auto print = [](const auto&... entries) {
            ((std::cout << "host " << testing::PrintToString(entries) << '\n'), ...);
        };
        print(host_.events, host_.attributionEvents, host_.crashUserId, host_.crashLines, host_.crashKeys);
        for (const auto& [id, reminder] : host_.reminders) print(reminder.title);
    }

    Driver& driver_;
    const RecordingHost& host_;
    std::function<void()> beforeFrame_;
    Value until_;
    bool isClosing_ = false;
};

/// Owned by the test framework.
Inquest* current = nullptr;

}  // namespace

void open(Driver& driver, const RecordingHost& host, std::function<void()> beforeFrame) {
    const char* order = std::getenv("TARLOW_SPOIL");
    if (!order) return;
    // If the order does not parse, there is no due time, and only a failure or close ends the run.
    current = new Inquest(driver, host, std::move(beforeFrame), parseJson(order).value_or(Value{})["until"]);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    // A failure's text may quote a token, which would then look as if the game had logged it.
    delete listeners.Release(listeners.default_result_printer());
    // The framework takes ownership here, and the pointer is kept only to reach the listener.
    listeners.Append(current);
    // The driver's handler turns a broken resource into a failure, which would now end the run.
    setBrokenResourceHandler(nullptr);
}

void closeIfDue() {
    if (current && current->isDue()) current->close();
}

void close() {
    if (current) current->close();
}

}  // namespace support::inquest
