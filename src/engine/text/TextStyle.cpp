/*
 * Works out how far a text may shrink, and lists the data fields of a look.
 */
#include "engine/text/TextStyle.h"

#include <algorithm>

namespace tarnwick::engine {

float TextLook::LeastSize() const {
    // At size 40 with no minimum this gives 24; a label is then raised to 32.
    const float shrunk = std::min(size, minSize.value_or(size * 0.6F));
    const float least = IsLabel() ? std::max(shrunk, size * LEAST_LABEL_SHARE) : shrunk;
    return std::max(least, std::min(size, legibleSize));
}

void TextLook::Fields(core::FieldTable& fields) {
    fields("size", size)("minSize", minSize)("color", color)("linkColor", linkColor)("weight", weight);
    fields("outline", outline)("lip", lip)("outlineColor", outlineColor);
    fields("lineHeight", lineHeight)("align", align)("wrap", wrap)("shrinkBeforeWrap", shrinkBeforeWrap);
}

} // namespace tarnwick::engine
