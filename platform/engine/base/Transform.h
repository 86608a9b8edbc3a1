#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// A projective map of the plane. Everything drawn is flat, so this covers perspective too, and can be inverted for
/// hit tests.
struct Transform {
    struct Projected {
        float x, y, w;
    };

    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // [row][column]

    /// Scales, then turns clockwise, then moves.
    static Transform placement(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});
    /// The plane seen from an eye that leans `lean` degrees off its normal, in the direction `towards` (0 is +x).
    static Transform tilt(float lean, float towards);
    /// The plane turned about its y axis, in perspective.
    static Transform turn(float degrees);

    /// `other` is applied first.
    Transform operator*(const Transform& other) const;
    Transform inverse() const;

    Projected project(Vec2 point) const;
    Vec2 apply(Vec2 point) const;
    /// The smallest upright rectangle around the mapped one.
    Rect bounds(const Rect& rect) const;
};

}  // namespace engine
