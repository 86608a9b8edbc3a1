#pragma once

#include <cstdint>

namespace engine {

/// A seeded generator (SplitMix64) that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// 0 to 2³¹ − 1.
    int next() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return static_cast<int>((bits ^ bits >> 31) >> 33);
    }

    /// Both ends are included; `low` must not exceed `high`.
    int between(int low, int high) { return static_cast<int>(low + next() % (std::int64_t{high} - low + 1)); }

    float spread(float low, float high) { return low + (high - low) * static_cast<float>(next() / 0x1p31); }

private:
    std::uint64_t state_;
};

}  // namespace engine
