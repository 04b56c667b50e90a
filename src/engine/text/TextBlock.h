#pragma once

#include "engine/text/LineBreaks.h"

namespace tarnwick::engine {

/// A text set in a box: measured, wrapped, shrunk to fit and aligned. It remembers its last answers.
class TextBlock {
public:
    /// A symbol with its pen position: across from the box's left edge, and up from its bottom to the line's middle.
    struct Placed {
        const Symbol* symbol = nullptr;
        Vec2 pen{0};
    };

    TextBlock(std::string_view text, const TextLook& textLook, bool readTags);
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;

    /// At the full size, and without wrapping.
    float NaturalWidth() const { return naturalWidth; }
    /// At the full size.
    float HeightAt(float width);

    /// Sets it in a box of that size, on a screen where it reads from `legibleSize` up; the questions below are about
    /// the last one.
    void Fit(Vec2 newBox, float legibleSize = 0);

    const std::vector<Placed>& Symbols() const { return placed; }
    float Size() const { return size; }
    int LineCount() const { return lineCount; }
    bool Overflows() const { return overflows; }
    /// `point` is measured from the box's bottom left corner.
    std::optional<std::string> LinkAt(Vec2 point) const;

private:
    /// In ems of that size.
    float RoomAcross(float width, float atSize) const;
    LineBreaks Break(float room) const;
    bool Fits(float atSize, bool keepingPhrases) const;
    bool FitsOnOneLine(float atSize) const;
    float LargestSize() const;
    LineBreaks Balanced(float room) const;
    void Place(const LineBreaks& breaks);

    TextLook look;
    RichText content;
    float naturalWidth = 0;
    std::optional<float> measuredWidth;
    float measuredHeight = 0;

    std::optional<Vec2> box;
    float size = 0;
    int lineCount = 0;
    bool overflows = false;
    std::vector<Placed> placed;
};

} // namespace tarnwick::engine
