#include "engine/text/TextStyle.h"

namespace tarnwick::engine {

void TextLook::Fields(core::FieldTable& fields) {
    fields("size", size)("minSize", minSize)("color", color)("linkColor", linkColor)("weight", weight);
    fields("outline", outline)("lip", lip)("outlineColor", outlineColor);
    fields("lineHeight", lineHeight)("align", align)("wrap", wrap)("shrinkBeforeWrap", shrinkBeforeWrap);
}

} // namespace tarnwick::engine
