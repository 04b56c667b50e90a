#pragma once

#include "engine/text/TextStyle.h"

namespace tarnwick::engine {

class Painter;
class TextBlock;

/// Paints a fitted text whose box has its bottom left corner at `corner`: all outlines, then the letters over them, so
/// that no outline bites into a neighbour, then the inline sprites.
void PaintText(Painter& painter, const TextBlock& block, Vec2 corner, const TextLook& look, const Color& tint);

} // namespace tarnwick::engine
