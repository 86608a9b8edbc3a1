/*
 * Runs the actions and timers of one node. Each frame takes two calls: `beginFrame` counts the
 * entries, and `advance` works through that many and then erases the stopped ones. New entries go
 * to the back of a list and stopping only sets a flag, so callbacks can do both without upsetting
 * the loops.
 */
#include "engine/actions/Agenda.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Frame times never add up exactly; without this, sixty sixtieths could fall short of a second.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

void Agenda::start(Node& node, Action action, int tag) { actions_.push_back({std::move(action), {node}, tag}); }

void Agenda::stopActions() {
    for (RunningAction& running : actions_) running.playback.stopped = true;
}

void Agenda::stopActions(int tag) {
    for (RunningAction& running : actions_) running.playback.stopped |= running.tag == tag;
}

bool Agenda::hasActions() const {
    return std::ranges::any_of(actions_, [](const RunningAction& running) { return !running.playback.stopped; });
}

void Agenda::schedule(Timer timer) {
    for (const Timer& running : timers_) {
        // A timer with 2 seconds left that gets a new interval of 3 fires after 2, then every 3.
        // This must come before `unschedule`, which marks the old entry as stopped.
        if (!running.stopped && running.name == timer.name) timer.remaining = running.remaining;
    }
    unschedule(timer.name);
    timers_.push_back(std::move(timer));
}

void Agenda::unschedule(const std::string& name) {
    for (Timer& timer : timers_) timer.stopped |= timer.name == name;
}

void Agenda::unscheduleAll() {
    for (Timer& timer : timers_) timer.stopped = true;
}

bool Agenda::isScheduled(const std::string& name) const {
    return std::ranges::any_of(timers_, [&](const Timer& timer) { return !timer.stopped && timer.name == name; });
}

void Agenda::beginFrame() {
    dueActions_ = actions_.size();
    dueTimers_ = timers_.size();
}

void Agenda::advance(float seconds) {
    for (auto running = actions_.begin(); dueActions_ > 0; --dueActions_) advance(*running++, seconds);
    for (auto timer = timers_.begin(); dueTimers_ > 0; --dueTimers_) advance(*timer++, seconds);
    actions_.remove_if([](const RunningAction& running) { return running.playback.stopped; });
    timers_.remove_if([](const Timer& timer) { return timer.stopped; });
}

void Agenda::advance(RunningAction& running, float seconds) {
    if (running.playback.stopped) return;
    // Begins in the first frame and not in `start`, so the action reads the node as it is by then.
    if (!std::exchange(running.begun, true)) running.action->begin(running.playback);
    running.elapsed += seconds;
    const double end = running.action->duration();
    const bool finishes = running.elapsed + kTimeTolerance >= end;
    running.action->seek(running.playback, finishes ? end : running.elapsed);
    running.playback.stopped |= finishes;
}

void Agenda::advance(Timer& timer, float seconds) {
    timer.remaining -= seconds;
    if (timer.stopped || timer.remaining > kTimeTolerance) return;
    // Lateness is taken off the next wait: 0.2 late with an interval of 1 leaves 0.8. Being late
    // by more than an interval gives 0, so a timer fires at most once a frame.
    timer.remaining = std::max(timer.remaining + timer.interval, 0.0);
    // Set before the callback, which may schedule the same name again or unschedule it; afterwards
    // this line would undo the latter.
    timer.stopped = !timer.repeats;
    timer.callback();
}

}  // namespace engine
