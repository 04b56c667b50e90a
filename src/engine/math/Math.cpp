/*
 * Converts rotations to and from Euler angles, and colours between hex, linear and byte form.
 * FromEuler and ToEuler assume the same order of turns, so a change to one must be matched in the
 * other.
 */
#include "engine/math/Math.h"

#include <charconv>

namespace tarnwick::engine {

Quat FromEuler(Vec3 degrees) {
    // The rightmost factor acts first: roll, then pitch, then yaw.
    return AngleAxis(degrees.y, UP) * AngleAxis(degrees.x, RIGHT) * AngleAxis(degrees.z, FORWARD);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Rounding can push the sine slightly past 1, for which asin would give NaN.
    const float sinPitch = glm::clamp(-axes[2].y, -1.0F, 1.0F);
    // Looking straight up or down, yaw and roll turn about the same axis: all of it counts as yaw.
    const bool locked = std::abs(sinPitch) > 0.99999F;
    const Vec3 radians{std::asin(sinPitch),
                       locked ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z),
                       locked ? 0.0F : std::atan2(axes[0].y, axes[1].y)};
    // Brings each angle into 0 to 360, so -90 comes out as 270.
    return glm::mod(glm::degrees(radians) + 360.0F, 360.0F);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

float AngleBetween(Vec3 from, Vec3 to) {
    const float lengths = glm::length(from) * glm::length(to);
    return lengths == 0 ? 0 : glm::degrees(std::acos(glm::clamp(glm::dot(from, to) / lengths, -1.0F, 1.0F)));
}

bool Approximately(float left, float right) {
    // The tolerance is relative: 0.001 at 1000, but nothing except zero itself matches zero.
    return std::abs(left - right) <= 0.000001F * std::max(std::abs(left), std::abs(right));
}

std::optional<Color> Color::FromHex(std::string_view hex) {
    std::uint32_t bits = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16);
    // Parsing stops at the first character that is no hex digit, so the check of the end rejects
    // "12345g".
    if (error != std::errc() || end != hex.data() + hex.size() || (hex.size() != 6 && hex.size() != 8)) {
        return std::nullopt;
    }
    if (hex.size() == 6) {
        // Six digits carry no alpha, so an opaque one is appended: ff8000 becomes ff8000ff.
        bits = bits << 8 | 0xFF;
    }
    const auto part = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{part(24), part(16), part(8), part(0)};
}

Vec3 Color::Linear() const {
    const auto decode = [](float part) {
        return part <= 0.04045F ? part / 12.92F : std::pow((part + 0.055F) / 1.055F, 2.4F);
    };
    // Alpha is left out, as it is not gamma-encoded.
    return {decode(r), decode(g), decode(b)};
}

glm::u8vec4 Color::Bytes() const {
    // The conversion truncates, so adding a half rounds to the nearest: 0.5 becomes 128.
    return glm::u8vec4(glm::clamp(Vec4(r, g, b, a), 0.0F, 1.0F) * 255.0F + 0.5F);
}

Color Mix(const Color& from, const Color& to, float share) {
    return {glm::mix(from.r, to.r, share), glm::mix(from.g, to.g, share), glm::mix(from.b, to.b, share),
            glm::mix(from.a, to.a, share)};
}

} // namespace tarnwick::engine

namespace tarnwick::core {

void Codec<engine::Color>::Read(const JsonReader& reader, engine::Color& color) {
    const auto parsed = engine::Color::FromHex(reader.String());
    if (!parsed) {
        reader.Fail("expected a colour as rrggbb or rrggbbaa");
    }
    color = *parsed;
}

} // namespace tarnwick::core
