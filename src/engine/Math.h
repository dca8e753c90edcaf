// Small value types shared by the engine: 2D vectors, rectangles and colours.
#pragma once
#include <cmath>
#include <cstdint>

namespace eng {

// Gives positions, areas and colours plain value semantics: the binary operators return new
// values, and of the vector operators only += and -= change one in place. Reflecting, stepping and
// normalizing are built on those operators, the dot product and the length. The lerps do not limit
// t, so a t outside 0 to 1 overshoots the ends unless it goes through clamp01 first.
struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    // A length of 1e-9 or less gives the zero vector instead of a division by zero, so the result
    // is not certain to have length 1.
    Vec2 normalized() const { float l = length(); return l > 1e-9f ? Vec2{x / l, y / l} : Vec2{}; }
    static float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    /// Reflects `dir` about a surface with unit normal `n`.
    static Vec2 reflect(Vec2 dir, Vec2 n) { return dir - n * (2.0f * dot(dir, n)); }
    /// Moves `from` towards `to` by at most `maxStep`.
    static Vec2 moveTowards(Vec2 from, Vec2 to, float maxStep) {
        Vec2 d = to - from;
        float l = d.length();
        // Returning `to` itself prevents overshoot and lets callers compare for arrival. Otherwise
        // (0,0) to (10,0) with a step of 4 scales d by 0.4 and gives (4,0).
        if (l <= maxStep || l < 1e-9f) return to;
        return from + d * (maxStep / l);
    }
    static Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

/// Axis-aligned rectangle; on the canvas x grows to the right and y downwards.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    // All four edges count as inside, so a point on a border shared by two rectangles is in both.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    constexpr Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr bool operator==(const Rect&) const = default;
};

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color() = default;
    constexpr Color(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
        // Each cast keeps the low 8 bits: 0x336699 gives 0x33, 0x66 and 0x99.
        return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), alpha};
    }
    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    static Color lerp(Color a, Color b, float t) {
        // q - p is an int, so a falling channel goes negative instead of wrapping: 200 to 100 at t
        // 0.25 gives 175.
        auto mix = [t](std::uint8_t p, std::uint8_t q) { return std::uint8_t(std::lround(p + (q - p) * t)); };
        return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
    }
    constexpr bool operator==(const Color&) const = default;
};

inline float lerpf(float a, float b, float t) { return a + (b - a) * t; }
// NaN fails both tests and comes back unchanged.
inline float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

} // namespace eng
