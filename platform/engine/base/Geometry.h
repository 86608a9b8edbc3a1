/*
 * Small value types for points, sizes, rectangles and colours, nearly all of it usable at compile
 * time. A Rect stores its lower left corner and size and works out its other edges from them on
 * request. Sizes are not checked, so zero and negative ones can occur.
 */
#pragma once

#include <cstdint>

// Positions are in design points, with the origin at the lower left and y pointing up.
namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any kind of number, so that braces never narrow.
    template <class X, class Y>
    constexpr Vec2(X atX, Y atY) : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    // Compares exactly, so results reached by different sums may differ in the last digit.
    constexpr bool operator==(const Vec2&) const = default;
    float length() const;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W wide, H high) : width(static_cast<float>(wide)), height(static_cast<float>(high)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator+(Size other) const { return {width + other.width, height + other.height}; }
    constexpr bool operator==(const Size&) const = default;
    // The offset from the lower left corner to the middle, not a position: 100 by 40 gives {50,
    // 20}.
    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
};

struct Rect {
    Vec2 origin;
    Size size;

    // A size of 20 by 10 around {50, 50} has its origin at {40, 45}.
    static constexpr Rect around(Vec2 centre, Size size) { return {centre - size.centre(), size}; }

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 centre() const { return origin + size.centre(); }
    // All four edges count as inside, so a point on a shared border lies in both neighbours.
    constexpr bool contains(Vec2 p) const { return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top(); }
    constexpr bool operator==(const Rect&) const = default;
    Rect intersection(const Rect& other) const;
    // The smallest rectangle that covers this one and the point. To bound a set of points, start
    // with a rectangle of size zero at the first; a default one would take in {0, 0} as well.
    Rect including(Vec2 point) const;
};

/// A colour with straight (not premultiplied) alpha.
struct Colour {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    // Keeps only the low eight bits, so `alpha` should be from 0 to 255; 256 would become 0.
    constexpr Colour withAlpha(int alpha) const { return {r, g, b, static_cast<std::uint8_t>(alpha)}; }
    constexpr Colour operator*(Colour other) const {
        // Multiplies as int, since the product exceeds eight bits, and rounds down: 128 by 128
        // gives 64. A factor of 255 changes nothing, so opaque white is neutral.
        const auto scaled = [](int value, int by) { return static_cast<std::uint8_t>(value * by / 255); };
        return {scaled(r, other.r), scaled(g, other.g), scaled(b, other.b), scaled(a, other.a)};
    }
    constexpr bool operator==(const Colour&) const = default;
};

// Alpha is left at its default of 255, so both constants are opaque.
inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0};

constexpr float radians(float degrees) { return degrees * 3.14159265f / 180; }

}  // namespace engine
