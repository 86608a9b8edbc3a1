/*
 * Computes the easing curves. A family writes out one curve and derives its others from it by
 * reversing it or joining two halves.
 */
#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::ease {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;  // Overshoots by a tenth.

float reversed(const Easing& curve, float t) { return 1 - curve(1 - t); }
// With squaring, 0.25 gives 0.125 and 0.75 gives 0.875; the halves meet at 0.5 if the curve ends
// at 1.
float bothWays(const Easing& curve, float t) { return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2; }

}  // namespace

float sineIn(float t) { return 1 - std::cos(t * kPi / 2); }
float sineOut(float t) { return reversed(sineIn, t); }
float sineInOut(float t) { return bothWays(sineIn, t); }
float backIn(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }
float backOut(float t) { return reversed(backIn, t); }
float backInOut(float t) { return bothWays(backIn, t); }
float bounceIn(float t) { return reversed(bounceOut, t); }
// The formula alone would start at 1/1024 instead of 0.
float exponentialIn(float t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }
float exponentialOut(float t) { return reversed(exponentialIn, t); }

float bounceOut(float t) {
    // A fall that lasts 1, then three hops, each half as long as the one before.
    float time = t * 2.75f;
    if (time < 1) return time * time;
    time -= 1;
    float hop = 1;
    // Finds the current hop: t = 0.8 gives time 2.2, less the fall 1.2, less the first hop 0.2 of
    // 0.5, hence 1 - 0.2 * 0.3 = 0.94.
    for (; time > hop && hop > 0.25f; hop /= 2) time -= hop;
    return 1 - time * (hop - time);
}

Easing in(float rate) {
    return [rate](float t) { return std::pow(t, rate); };
}

Easing inOut(float rate) {
    return [curve = in(rate)](float t) { return bothWays(curve, t); };
}

Easing elasticOut(float period) {
    return [period](float t) { return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / period); };
}

}  // namespace engine::ease
