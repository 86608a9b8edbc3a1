/*
 * Sizes layers and fills them: a rectangle for a single colour, rings of quads around a centre for
 * a radial gradient, clipped to the layer's bounds.
 */
#include "engine/scene/Layer.h"

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/scene/Stage.h"

namespace engine {

Layer::Layer() { Node::setContentSize(visibleSize()); }

ColourLayer::ColourLayer(Colour colour) {
    setColour(colour);
    // `setColour` ignores alpha, so it is passed on as the opacity.
    setOpacity(colour.a);
}

ColourLayer::ColourLayer(Colour colour, Size size) : ColourLayer(colour) { Node::setContentSize(size); }

void ColourLayer::draw(DrawList& list, const DrawState& state) {
    list.addRect({}, state.transform, {{}, getContentSize()}, {}, state.tint);
}

RadialGradientLayer::RadialGradientLayer(Colour inner, Colour outer, Vec2 centre, float radius, float core)
    : inner_(inner), outer_(outer), centre_(centre), radius_(radius), core_(core) {}

void RadialGradientLayer::draw(DrawList& list, const DrawState& state) {
    constexpr int kSegments = 64;
    const Size size = getContentSize();
    // No corner lies farther from the centre than the centre's length plus width and height, and
    // the radius keeps this ring outside the one before.
    const float beyondCorners = radius_ + centre_.length() + size.width + size.height;
    // Equal colours at both edges keep the core and the outside flat; with a core of 0 the first
    // ring shrinks to a point.
    const std::pair<float, Colour> rings[] = {
        {0, inner_}, {radius_ * core_, inner_}, {radius_, outer_}, {beyondCorners, outer_}};
    const auto corner = [&](int ring, int segment) {
        const float angle = radians(360.f * segment / kSegments);
        const auto& [distance, colour] = rings[ring];
        return Corner{centre_ + Vec2{std::cos(angle), std::sin(angle)} * distance, {}, colour * state.tint};
    };

    list.pushClip(state.transform.bounds({{}, size}));
    for (int ring = 0; ring + 1 < std::ssize(rings); ++ring) {
        for (int i = 0; i < kSegments; ++i) {
            const Corner quad[] = {corner(ring, i), corner(ring + 1, i), corner(ring + 1, i + 1), corner(ring, i + 1)};
            list.addFan({}, state.transform, quad);
        }
    }
    list.popClip();
}

}  // namespace engine
