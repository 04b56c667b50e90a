#pragma once

#include "core/DataAsset.h"
#include "engine/ui/Placement.h"

namespace tarnwick::engine {

/// How a text is set and drawn. Sizes are in canvas units, and the other lengths are shares of the size.
struct TextLook {
    void Fields(core::FieldTable& fields);

    /// A label shrinks no further than this share of its size: any smaller, it reads worse than on two lines.
    static constexpr float LEAST_LABEL_SHARE = 0.8F;

    /// A short text that keeps to one line, or shrinks onto one before it wraps: a name, the word on a button.
    bool IsLabel() const { return !wrap || shrinkBeforeWrap; }
    /// As far as it may shrink: to `minSize` (60% by default), a label to no less than LEAST_LABEL_SHARE, and no text
    /// below `legibleSize` unless it is set smaller than that to begin with.
    float LeastSize() const;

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
    /// Not read from data: the least size that reads on the screen where it is shown.
    float legibleSize = 0;
};

/// A look that many texts share.
class TextStyle : public core::DataAsset {
public:
    void Fields(core::FieldTable& fields) override { Look.Fields(fields); }

    TextLook Look;
};

} // namespace tarnwick::engine
