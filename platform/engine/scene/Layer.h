#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node as large as the visible area, placed by its lower left corner. Scenes and groups are layers.
class Layer : public Node {
public:
    Layer();
};

/// A layer filled with its colour, at its opacity.
class ColourLayer : public Layer {
public:
    explicit ColourLayer(Colour colour);
    ColourLayer(Colour colour, Size size);

protected:
    void draw(DrawList& list, const DrawState& state) override;
};

/// A layer that shades from one colour at a centre to another at a radius and beyond.
class RadialGradientLayer : public Layer {
public:
    /// The inner colour holds up to `core`, a share of the radius.
    RadialGradientLayer(Colour inner, Colour outer, Vec2 centre, float radius, float core = 0);

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    Colour inner_;
    Colour outer_;
    Vec2 centre_;
    float radius_;
    float core_;
};

}  // namespace engine
