#pragma once

#include "core/DataAsset.h"
#include "engine/ui/Placement.h"

namespace tarnwick::engine {

/// How a text is set and drawn. Sizes are in canvas units, and the other lengths are shares of the size.
struct TextLook {
    void Fields(core::FieldTable& fields);

    float LeastSize() const { return std::min(size, minSize.value_or(size * 0.6F)); }

    float size = 40;
    /// How far it may shrink to fit.
    std::optional<float> minSize;
    Color color;
    Color linkColor{0.14F, 0.47F, 0.91F};
    /// Thickens the strokes on each side, or thins them.
    float weight = 0;
    float outline = 0;
    /// How far the outline also drops below the letters.
    float lip = 0;
    Color outlineColor{0.169F, 0.129F, 0.251F};
    float lineHeight = 1.2F;
    Alignment align;
    bool wrap = true;
    /// A short label: it shrinks to fit on one line, as far as its least size, before it wraps.
    bool shrinkBeforeWrap = false;
};

/// A look that many texts share.
class TextStyle : public core::DataAsset {
public:
    void Fields(core::FieldTable& fields) override { Look.Fields(fields); }

    TextLook Look;
};

} // namespace tarnwick::engine
