#pragma once

#include <functional>

namespace engine {

/// Maps the share of the time that has passed to the share of the way; it may overshoot.
using Easing = std::function<float(float)>;

namespace ease {

float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceIn(float t);
float bounceOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);

/// t to the power of `rate`: 2 is quadratic, 3 cubic.
Easing in(float rate);
Easing inOut(float rate);
Easing elasticOut(float period = 0.3f);

}  // namespace ease
}  // namespace engine
