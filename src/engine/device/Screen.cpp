#include "engine/device/Device.h"

#include <algorithm>

namespace tarnwick::engine {

namespace {

/// Both phones that the screens are laid out for, 360x640 and 1080x2340, are this wide.
constexpr float PHONE_WIDTH_INCHES = 2.7F;
/// A screen squatter than this is a tablet.
constexpr float LEAST_PHONE_ASPECT = 1.7F;
constexpr float TABLET_DIAGONAL_INCHES = 9.7F;

} // namespace

Screen Screen::OfPhoneOrTablet(Vec2 size) {
    const float shorter = std::min(size.x, size.y);
    const bool tablet = std::max(size.x, size.y) < LEAST_PHONE_ASPECT * shorter;
    const float dpi = tablet ? glm::length(size) / TABLET_DIAGONAL_INCHES : shorter / PHONE_WIDTH_INCHES;
    return {size, {{0, 0}, size}, dpi};
}

} // namespace tarnwick::engine
