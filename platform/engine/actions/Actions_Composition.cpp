/*
 * Combines actions into larger ones: one after the other, side by side, or with their time bent by
 * an easing. Each combination owns its children and is a Timeline itself, so they nest freely. The
 * same Playback is passed down through `begin` and `seek`, and a stop set by a child's callback
 * keeps the later children from being touched.
 */
#include <algorithm>
#include <limits>

#include "engine/actions/Actions.h"

namespace engine {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

/// Plays `count` steps one after the other, going round the list as often as that takes.
class Series final : public Timeline {
public:
    // Two steps in three rounds count as 6. `steps_` must stay declared ahead of `count_`, since
    // its size is read here after the move.
    Series(std::vector<Action> steps, double rounds) : steps_(std::move(steps)), count_(rounds * steps_.size()) {
        for (const Action& step : steps_) round_ += step->duration();
        // Infinity times zero is not a number, so endless rounds that take no time need their own
        // case.
        duration_ = rounds == kEndless ? kEndless : round_ * rounds;
    }

    double duration() const override { return duration_; }

    void begin(Playback& playback) override {
        index_ = 0;
        stepStart_ = 0;
        if (count_ > 0) current().begin(playback);
    }

    void seek(Playback& playback, double time) override {
        if (count_ <= 0) return;
        const bool atEnd = time >= duration_;
        // A long frame may cross several steps, and each is shown at its end before the next
        // begins. With steps of 0.2, 0.3 and 1 second, time 0.6 finishes two and shows the third
        // at 0.1. `atEnd` runs all that remain even if the summed durations are off by a rounding
        // error.
        while (index_ + 1 < count_ && (atEnd || time >= stepStart_ + current().duration())) {
            current().seek(playback, current().duration());
            if (playback.stopped) return;
            stepStart_ += current().duration();
            ++index_;
            current().begin(playback);
            // Endless rounds that take no time play one a frame.
            if (duration_ == kEndless && round_ == 0 && index_ % steps_.size() == 0) return;
        }
        // At the end, time is measured from the end of the last step, so an overshoot reaches it:
        // 3.2 of 3 seconds puts a last step of 1 second at 1.2.
        const double local = atEnd ? current().duration() + (time - duration_) : time - stepStart_;
        // Finished steps are not reopened when an easing goes back; only the first step may be
        // shown before its start.
        current().seek(playback, index_ == 0 ? local : std::max(local, 0.0));
    }

private:
    Timeline& current() const { return *steps_[index_ % steps_.size()]; }

    std::vector<Action> steps_;
    double count_;
    double round_ = 0;
    double duration_ = 0;
    std::size_t index_ = 0;
    double stepStart_ = 0;
};

class Parallel final : public Timeline {
public:
    explicit Parallel(std::vector<Action> actions) : actions_(std::move(actions)) {
        for (const Action& action : actions_) duration_ = std::max(duration_, action->duration());
    }

    double duration() const override { return duration_; }

    void begin(Playback& playback) override {
        // Lies below every duration, so that an action of zero length is still sought once.
        lastTime_ = -1;
        for (const Action& action : actions_) action->begin(playback);
    }

    void seek(Playback& playback, double time) override {
        for (const Action& action : actions_) {
            const double end = action->duration();
            // The longest actions get the time as it is, overshoot included. A shorter one is held
            // at its end and then left alone: one of 1 second, in frames at 0.9, 1.2 and 1.5, is
            // sought at 0.9 and 1 only.
            if (end == duration_) {
                action->seek(playback, time);
            } else if (lastTime_ < end) {
                action->seek(playback, std::min(time, end));
            }
            if (playback.stopped) return;
        }
        lastTime_ = time;
    }

private:
    std::vector<Action> actions_;
    double duration_ = 0;
    double lastTime_ = -1;
};

class Eased final : public Timeline {
public:
    Eased(Easing easing, Action action) : easing_(std::move(easing)), action_(std::move(action)) {}

    double duration() const override { return action_->duration(); }
    void begin(Playback& playback) override { action_->begin(playback); }

    void seek(Playback& playback, double time) override {
        const double end = duration();
        // The end is passed on exactly, whatever the curve gives for 1. Before it, a quadratic
        // curve over 2 seconds turns time 1 into share 0.25, hence 0.5 seconds.
        action_->seek(playback, time >= end ? end : easing_(static_cast<float>(std::max(time, 0.0) / end)) * end);
    }

private:
    Easing easing_;
    Action action_;
};

}  // namespace

Action eased(Easing easing, Action action) { return std::make_unique<Eased>(std::move(easing), std::move(action)); }

Action repeat(int times, Action action) {
    return std::make_unique<Series>(actionList(std::move(action)), std::max(times, 0));
}

Action forever(Action action) { return std::make_unique<Series>(actionList(std::move(action)), kEndless); }

Action sequence(std::vector<Action> steps) { return std::make_unique<Series>(std::move(steps), 1); }

Action together(std::vector<Action> actions) { return std::make_unique<Parallel>(std::move(actions)); }

}  // namespace engine
