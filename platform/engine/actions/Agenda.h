#pragma once

#include <functional>
#include <list>
#include <string>

#include "engine/actions/Timeline.h"

namespace engine {

/// The actions and timers of one node. Their callbacks may start and stop any of them, themselves included; what is
/// started during a frame first advances in the next.
class Agenda {
public:
    struct Timer {
        std::string name;
        std::function<void()> callback;
        double interval = 0;
        double remaining = 0;
        bool repeats = false;
        bool stopped = false;
    };

    void start(Node& node, Action action, int tag);
    void stopActions();
    void stopActions(int tag);
    bool hasActions() const;

    /// A running timer of that name keeps its count and takes the new interval and callback.
    void schedule(Timer timer);
    void unschedule(const std::string& name);
    void unscheduleAll();
    bool isScheduled(const std::string& name) const;

    bool isIdle() const { return actions_.empty() && timers_.empty(); }
    /// Fixes what the coming `advance` covers.
    void beginFrame();
    void advance(float seconds);

private:
    struct RunningAction {
        Action action;
        Playback playback;
        int tag;
        double elapsed = 0;
        bool begun = false;
    };

    static void advance(RunningAction& running, float seconds);
    static void advance(Timer& timer, float seconds);

    // Stopped entries stay until the end of `advance`, so a callback never frees itself.
    std::list<RunningAction> actions_;
    std::list<Timer> timers_;
    std::size_t dueActions_ = 0;
    std::size_t dueTimers_ = 0;
};

}  // namespace engine
