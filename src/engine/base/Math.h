#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Mat4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;

/// Channels from 0 to 1, not premultiplied.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    constexpr bool operator==(const Color&) const = default;
};

/// An upright rectangle; `Position` is its minimum corner.
struct Rect {
    Vec2 Position{0};
    Vec2 Size{0};

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min, max - min}; }

    Vec2 Min() const { return Position; }
    Vec2 Max() const { return Position + Size; }
    Vec2 Center() const { return Position + Size * 0.5f; }
    bool Contains(Vec2 point) const { return Overlaps({point}); }
    bool Overlaps(const Rect& other) const {
        return Position.x <= other.Max().x && other.Position.x <= Max().x && Position.y <= other.Max().y &&
               other.Position.y <= Max().y;
    }
    bool operator==(const Rect&) const = default;
};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
T LerpUnclamped(T from, T to, float fraction) {
    return static_cast<T>(from + (to - from) * fraction);
}

inline Color LerpUnclamped(Color from, Color to, float fraction) {
    return {LerpUnclamped(from.R, to.R, fraction), LerpUnclamped(from.G, to.G, fraction),
            LerpUnclamped(from.B, to.B, fraction), LerpUnclamped(from.A, to.A, fraction)};
}

/// The fraction is clamped to 0..1.
template <class T>
T Lerp(T from, T to, float fraction) {
    return LerpUnclamped(from, to, Clamp01(fraction));
}

/// Where `value` lies between the two ends, clamped to 0..1; 0 when the ends are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// The vector at unit length, or zero when it is too short to have a direction.
template <class Vector>
Vector Normalized(Vector vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

/// Turned counter-clockwise.
inline Vec2 Rotated(Vec2 vector, float degrees) {
    const float cosine = std::cos(degrees * DegreesToRadians);
    const float sine = std::sin(degrees * DegreesToRadians);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

/// The shortest turn from one angle to another, from -180 to 180 degrees.
inline float DeltaAngle(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

} // namespace engine
