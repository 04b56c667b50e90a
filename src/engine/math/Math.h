#pragma once

#include "core/Fields.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tarnwick::engine {

// Space is left-handed: x right, y up, z away from the default camera. Angles are in degrees, and a positive turn
// about y is clockwise from above. On the screen, too, y points up.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};
inline constexpr Quat NO_ROTATION{1, 0, 0, 0};

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);

/// Each angle lies in [0, 360).
Vec3 ToEuler(const Quat& rotation);

Quat AngleAxis(float degrees, Vec3 axis);

/// The unsigned angle between two directions; 0 when either has no length.
float AngleBetween(Vec3 from, Vec3 to);

/// The direction of a vector; zero for one that is no longer than 0.00001.
template <class Vector> Vector NormalizedOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > 0.00001F ? vector / length : Vector(0);
}

/// Equality within the rounding of single precision.
bool Approximately(float left, float right);

/// An sRGB colour with straight alpha, each part from 0 to 1. In JSON it is "rrggbb" or "rrggbbaa".
struct Color {
    static std::optional<Color> FromHex(std::string_view hex);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec3 Linear() const;
    glm::u8vec4 Bytes() const;

    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;

    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

Color Mix(const Color& from, const Color& to, float share);

/// An axis-aligned rectangle.
struct Rect {
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5F; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
    }
    bool operator==(const Rect&) const = default;

    Vec2 min{0};
    Vec2 max{0};
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center{0};
    Vec3 halfSize{0};
};

struct Ray {
    Vec3 At(float distance) const { return origin + direction * distance; }

    Vec3 origin{0};
    /// Of length 1.
    Vec3 direction = FORWARD;
};

} // namespace tarnwick::engine

namespace tarnwick::core {

/// A vector is a list of its parts, or one number for all of them.
template <glm::length_t Length> struct Codec<glm::vec<Length, float>> {
    static void Read(const JsonReader& reader, glm::vec<Length, float>& vector) {
        if (!reader.IsNumber() && reader.Size() != Length) {
            reader.Fail("expected " + std::to_string(Length) + " numbers");
        }
        for (glm::length_t part = 0; part < Length; ++part) {
            vector[part] = static_cast<float>(reader.IsNumber() ? reader.Number() : reader.Element(part).Number());
        }
    }
};

template <> struct Codec<engine::Color> { static void Read(const JsonReader& reader, engine::Color& color); };

} // namespace tarnwick::core
