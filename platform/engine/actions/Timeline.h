#pragma once

#include <memory>

namespace engine {

class Node;

/// One run of an action on a node.
struct Playback {
    Node& node;
    bool stopped = false;
};

/// Something that changes a node over time. Actions.h makes them.
class Timeline {
public:
    virtual ~Timeline() = default;

    /// Seconds; infinite for what never ends.
    virtual double duration() const = 0;
    virtual void begin(Playback& playback) = 0;
    /// Shows the state `time` seconds in. An easing may pass times outside the duration, and go back.
    virtual void seek(Playback& playback, double time) = 0;
};

using Action = std::unique_ptr<Timeline>;

}  // namespace engine
