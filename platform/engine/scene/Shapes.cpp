/*
 * Stores each shape as an outline with its own colour and draws it as an untextured fan, tinted by
 * the node's state.
 */
#include "engine/scene/Shapes.h"

#include <cmath>

#include "engine/render/DrawList.h"

namespace engine {

void Shapes::addDisc(Vec2 centre, float radius, int segments, Colour colour) {
    Shape& disc = shapes_.emplace_back(Shape{{}, colour});
    // The first point isn't repeated at the end. Four segments give points at 0, 90, 180 and 270
    // degrees, a diamond.
    for (int i = 0; i < segments; ++i) {
        const float angle = radians(360.f * i / segments);
        disc.outline.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
}

void Shapes::addRect(const Rect& r, Colour colour) {
    // Corners must follow the edge in turn, or the fan would fold over itself.
    shapes_.push_back({{r.origin, {r.right(), r.bottom()}, {r.right(), r.top()}, {r.left(), r.top()}}, colour});
}

void Shapes::draw(DrawList& list, const DrawState& state) {
    std::vector<Corner> corners;
    for (const Shape& shape : shapes_) {
        corners.clear();
        for (const Vec2 point : shape.outline) corners.push_back({point, {}, shape.colour * state.tint});
        list.addFan({}, state.transform, corners);
    }
}

}  // namespace engine
