/*
 * Does the geometry that needs the maths library: lengths, and the overlap and growth of
 * rectangles.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const { return std::hypot(x, y); }

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
    const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
    // Rectangles that don't meet give size 0, not a negative one: spans 0 to 10 and 20 to 30 would
    // give -10.
    return {low, {std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y)}};
}

Rect Rect::including(Vec2 point) const {
    const Vec2 low{std::min(left(), point.x), std::min(bottom(), point.y)};
    return {low, {std::max(right(), point.x) - low.x, std::max(top(), point.y) - low.y}};
}

}  // namespace engine
