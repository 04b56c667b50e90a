#pragma once

#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"

namespace tarnwick::test {

/// What an object covers of the screen, in pixels through the main camera, and the figure that it belongs to.
struct ScreenArea {
    engine::Rect pixels;
    const engine::SceneObject* figure = nullptr;
};

/// The numbers over the figures that show at all.
std::vector<ScreenArea> ShownBadges();
/// The same, each as the rectangle in which its number is written.
std::vector<ScreenArea> ShownNumberTexts();
/// A line for each opaque picture or text of the screen's interface that lies over a written number.
std::vector<std::string> NumbersUnderTheInterface();
/// The bodies of the figures that stand, without the props that some carry, each as the box round its meshes.
std::vector<ScreenArea> StandingFigures();
/// The pixels that two areas share in each direction; both are positive when they overlap.
engine::Vec2 Shared(const engine::Rect& first, const engine::Rect& second);

} // namespace tarnwick::test
