#pragma once

#include "engine/text/RichText.h"

namespace tarnwick::engine {

/// A run of symbols, without the blanks at its end; its width is in ems.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
};

/// A text cut into lines: at blanks and hyphens, and in Japanese between phrases; inside a Japanese phrase only when
/// it is longer than a line, between two characters that may be parted, though never after a number. Korean is parted
/// at its blanks. A no-break space is no blank.
struct LineBreaks {
    static LineBreaks Of(const std::vector<Symbol>& symbols, float maxWidth);

    std::vector<Line> lines;
    float widest = 0;
    /// A word was longer than a line.
    bool brokeWord = false;
    /// A Japanese phrase was longer than a line.
    bool brokePhrase = false;
};

} // namespace tarnwick::engine
