#pragma once

#include "engine/ui/PointerRouter.h"

namespace tarnwick::engine {

class Canvas;

/// What a touch at that pixel meets on one canvas that is laid out; nothing when it goes through.
std::optional<TouchHit> HitTestCanvas(const Canvas& canvas, Vec2 pixel);

} // namespace tarnwick::engine
