#include "support/RealTime.h"

#include <chrono>
#include <thread>

#include <gmock/gmock.h>

namespace support {

using namespace std::chrono_literals;

// Polls with pauses that double from 100 microseconds up to 4 milliseconds. The condition is
// tested before the limit, so one that already holds costs no sleep and can't fail.
bool awaitInRealTime(const std::function<bool()>& condition, const std::string& what) {
    const auto limit = std::chrono::steady_clock::now() + 45s;
    for (auto pause = 100us; !condition(); pause = std::min(pause * 2, 4000us)) {
        if (std::chrono::steady_clock::now() > limit) {
            ADD_FAILURE() << "waited in vain for " << what;
            return false;
        }
        std::this_thread::sleep_for(pause);
    }
    return true;
}

}  // namespace support
