/*
 * Builds and applies 3×3 maps of points (x, y, 1). Perspective lives in the bottom row, whose
 * result w divides x and y at the end.
 */
#include "engine/base/Transform.h"

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr float kEyeDistance = 950;

// Keeps the rotated x and y and makes w = 1 − z / kEyeDistance. A point raised to z = 475 gets w =
// 0.5 and is drawn twice as far from the centre.
Transform inPerspective(const glm::mat4& rotation) {
    return {{{rotation[0].x, rotation[1].x, 0},
             {rotation[0].y, rotation[1].y, 0},
             {-rotation[0].z / kEyeDistance, -rotation[1].z / kEyeDistance, 1}}};
}

}  // namespace

Transform Transform::placement(Vec2 position, float degrees, Vec2 scale) {
    const float cos = std::cos(radians(degrees));
    const float sin = std::sin(radians(degrees));
    return {{{cos * scale.x, sin * scale.y, position.x}, {-sin * scale.x, cos * scale.y, position.y}, {0, 0, 1}}};
}

// The eye lies on the unit sphere. Its distance does not matter, since inPerspective ignores the
// translation of the view matrix. A lean of 0 gives the identity.
Transform Transform::tilt(float lean, float towards) {
    const float reach = std::sin(radians(lean));
    const glm::vec3 eye{reach * std::cos(radians(towards)), reach * std::sin(radians(towards)),
                        std::cos(radians(lean))};
    return inPerspective(glm::lookAt(eye, glm::vec3{0}, glm::vec3{0, 1, 0}));
}

Transform Transform::turn(float degrees) {
    return inPerspective(glm::rotate(glm::mat4{1}, radians(degrees), glm::vec3{0, 1, 0}));
}

Transform Transform::operator*(const Transform& other) const {
    Transform product;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            product.m[row][column] =
                m[row][0] * other.m[0][column] + m[row][1] * other.m[1][column] + m[row][2] * other.m[2][column];
        }
    }
    return product;
}

Transform Transform::inverse() const {
    // glm takes columns, so passing rows transposes the matrix. Reading the result back the same
    // way undoes that.
    const glm::mat3 i =
        glm::inverse(glm::mat3{m[0][0], m[0][1], m[0][2], m[1][0], m[1][1], m[1][2], m[2][0], m[2][1], m[2][2]});
    return {{{i[0][0], i[0][1], i[0][2]}, {i[1][0], i[1][1], i[1][2]}, {i[2][0], i[2][1], i[2][2]}}};
}

Transform::Projected Transform::project(Vec2 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2], m[1][0] * p.x + m[1][1] * p.y + m[1][2],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2]};
}

Vec2 Transform::apply(Vec2 point) const {
    const Projected p = project(point);
    return {p.x / p.w, p.y / p.w};
}

// Grows from one mapped corner over the other three, because after a turn any of them may be the
// outermost.
Rect Transform::bounds(const Rect& rect) const {
    return Rect{apply(rect.origin), {}}
        .including(apply({rect.right(), rect.bottom()}))
        .including(apply({rect.left(), rect.top()}))
        .including(apply({rect.right(), rect.top()}));
}

}  // namespace engine
