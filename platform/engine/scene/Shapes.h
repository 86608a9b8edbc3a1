#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Draws flat convex shapes in its own space; mostly the stencil of a ClipNode.
class Shapes : public Node {
public:
    void addDisc(Vec2 centre, float radius, int segments, Colour colour);
    void addRect(const Rect& rect, Colour colour);
    void clear() { shapes_.clear(); }

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    struct Shape {
        std::vector<Vec2> outline;
        Colour colour;
    };

    std::vector<Shape> shapes_;
};

}  // namespace engine
