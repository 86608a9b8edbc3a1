/*
 * Hands over the whole batch under the lock; tasks run after its release, so they may post.
 */
#include "engine/base/TaskQueue.h"

#include <utility>

namespace engine {

void TaskQueue::post(std::function<void()> task) {
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

std::vector<std::function<void()>> TaskQueue::takeAll() {
    const std::lock_guard lock(mutex_);
    return std::exchange(tasks_, {});
}

}  // namespace engine
