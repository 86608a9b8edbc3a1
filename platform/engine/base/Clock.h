#pragma once

#include <cstdint>

namespace engine {

/// The one source of the time of day. It may be read from any thread.
class Clock {
public:
    virtual ~Clock() = default;
    /// Milliseconds since the Unix epoch.
    virtual std::int64_t nowMillis() const = 0;
};

class SystemClock final : public Clock {
public:
    std::int64_t nowMillis() const override;
};

}  // namespace engine
