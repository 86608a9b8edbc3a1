#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// Carries work from any thread to the main one.
class TaskQueue {
public:
    /// Any thread.
    void post(std::function<void()> task);
    /// Everything posted so far, in order. What those tasks post in turn waits for the next call.
    std::vector<std::function<void()>> takeAll();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace engine
