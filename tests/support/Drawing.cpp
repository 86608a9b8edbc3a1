/*
 * Gives tests the engine's drawing as values they can compare, and makes small images for them to
 * draw. The stage renders into a fresh draw list, from which the bounds are taken vertex by
 * vertex. Images go from a colour function to pixels, and the plain ones use the same path with a
 * constant function.
 */
#include "support/Drawing.h"

#include "engine/scene/Stage.h"

namespace engine {

void PrintTo(const Vec2& point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

// The plus widens a channel to int; an 8-bit one would print as a character.
void PrintTo(const Colour& c, std::ostream* out) { *out << +c.r << ' ' << +c.g << ' ' << +c.b << ' ' << +c.a; }

}  // namespace engine

namespace support {

using namespace engine;

testing::Matcher<Vec2> IsNear(Vec2 point, float tolerance) {
    return testing::FieldsAre(testing::FloatNear(point.x, tolerance), testing::FloatNear(point.y, tolerance));
}

DrawList drawScene() {
    DrawList list;
    list.reset({{}, visibleSize()});
    stage().render(list);
    return list;
}

Rect drawnBounds() {
    const DrawList list = drawScene();
    std::optional<Rect> bounds;
    for (const DrawList::Vertex& vertex : list.vertices()) {
        const Vec2 point = Vec2{vertex.position.x, vertex.position.y} / vertex.position.w;
        // The first vertex starts the bounds at itself, so the origin is not counted in by
        // mistake.
        bounds = bounds.value_or(Rect{point, {}}).including(point);
    }
    return bounds.value_or(Rect{});
}

Colour mix(Colour from, Colour to, float share) {
    const auto channel = [share](float a, float b) {
        // Halfway from 0 to 255 is 127.5, which rounds to 128. The clamp holds shares outside 0 to
        // 1 within a byte.
        return static_cast<std::uint8_t>(std::clamp(std::round(a + (b - a) * share), 0.f, 255.f));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

Image paintImage(int width, int height, const std::function<Colour(Vec2)>& colourAt) {
    Image image{width, height};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Colour straight = colourAt({(x + 0.5) / width, (y + 0.5) / height});
            // The pixels are stored with their colour already multiplied by alpha.
            const Colour pixel = straight * Colour{straight.a, straight.a, straight.a};
            image.pixels.insert(image.pixels.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
        }
    }
    return image;
}

Image plainImage(int width, int height, Colour colour) {
    return paintImage(width, height, [colour](Vec2) { return colour; });
}

SpriteFrame plainFrame(int width, int height, Colour colour) {
    return SpriteFrame::fromImage(plainImage(width, height, colour));
}

}  // namespace support
