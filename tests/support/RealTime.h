#pragma once

#include <functional>
#include <string>

namespace support {

/// Waits for another thread or program while virtual time stands still. Fails the test after a long while.
bool awaitInRealTime(const std::function<bool()>& condition, const std::string& what);

}  // namespace support
