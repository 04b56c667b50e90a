/*
 * Finds the size and the line breaks at which a text fits its box, then gives each symbol a pen
 * position. Fit drives this: it searches for the size, breaks the text at the resulting room and
 * places the lines. Widths are compared in ems, so the symbols are measured once, and trying
 * another size only changes the room. LinkAt reads the positions that the last Fit left.
 */
#include "engine/text/TextBlock.h"

#include <limits>

namespace tarnwick::engine {

namespace {

constexpr float UNLIMITED = std::numeric_limits<float>::infinity();
/// In ems: lets a text fit the box that was measured from it, whatever the rounding.
constexpr float SLACK = 0.002F;

/// Closes in on the last value that passes, from one that does towards one that does not.
template <class Test> float LastPassing(float passing, float failing, Test passes) {
    // Six halvings leave 1/64 of the span: between 24 and 40 the answer is within 0.25 of the
    // limit. `passing` may be the larger end, as in Balanced.
    constexpr int HALVINGS = 6;
    for (int step = 0; step < HALVINGS; ++step) {
        const float middle = (passing + failing) / 2;
        (passes(middle) ? passing : failing) = middle;
    }
    return passing;
}

} // namespace

// The content is parsed with the member `look`, which therefore has to be declared before it.
TextBlock::TextBlock(std::string_view text, const TextLook& textLook, bool readTags)
    : look(textLook), content(RichText::Parse(text, look, readTags)) {
    if (!content.symbols.empty()) {
        naturalWidth = (Break(UNLIMITED).widest + 2 * look.outline) * look.size;
    }
}

float TextBlock::HeightAt(float width) {
    // One answer is kept, for the last width asked. Fit cannot make it stale, since this uses the
    // full size and not the fitted one.
    if (measuredWidth != width) {
        measuredWidth = width;
        const auto lines = static_cast<float>(Break(RoomAcross(width, look.size)).lines.size());
        measuredHeight = lines * look.lineHeight * look.size;
    }
    return measuredHeight;
}

void TextBlock::Fit(Vec2 newBox, float legibleSize) {
    if (box == newBox && look.legibleSize == legibleSize) {
        return;
    }
    // The legible size and the box come first, because the search below reads both.
    look.legibleSize = legibleSize;
    box = newBox;
    size = LargestSize();
    // Checked again because the search gives back the least size even when nothing fits.
    overflows = !Fits(size, false);
    const float room = RoomAcross(newBox.x, size);
    Place(look.align.share.x == 0.5F && !overflows ? Balanced(room) : Break(room));
}

std::optional<std::string> TextBlock::LinkAt(Vec2 point) const {
    // Pens lie on the middle of the line, so the area reaches half a line up and down: 24 units at
    // size 40 and line height 1.2.
    const float reach = look.lineHeight * size / 2;
    for (const auto& [symbol, pen] : placed) {
        if (symbol->link && Rect{pen - Vec2(0, reach), pen + Vec2(symbol->advance * size, reach)}.Contains(point)) {
            return content.links[*symbol->link];
        }
    }
    return std::nullopt;
}

float TextBlock::RoomAcross(float width, float atSize) const {
    // A width of 400 at size 40 without an outline gives 10.002 ems.
    return width / atSize - 2 * look.outline + SLACK;
}

LineBreaks TextBlock::Break(float room) const {
    return LineBreaks::Of(content.symbols, look.wrap ? room : UNLIMITED);
}

bool TextBlock::Fits(float atSize, bool keepingPhrases) const {
    const float room = RoomAcross(box->x, atSize);
    const LineBreaks breaks = Break(room);
    // The leading above the first line and below the last is empty, and may stick out.
    const float height =
        static_cast<float>(breaks.lines.size()) * look.lineHeight - std::max(0.0F, look.lineHeight - 1);
    // The width is still tested because unwrapped text, or a single symbol wider than the room,
    // gives a line that is too wide without a broken word.
    return breaks.lines.empty() || (!breaks.brokeWord && !(keepingPhrases && breaks.brokePhrase) &&
                                    breaks.widest <= room && height <= box->y / atSize + SLACK);
}

bool TextBlock::FitsOnOneLine(float atSize) const {
    // Broken without a limit, so only a line feed in the text can make a second line.
    const LineBreaks breaks = LineBreaks::Of(content.symbols, UNLIMITED);
    return breaks.lines.size() == 1 && breaks.widest <= RoomAcross(box->x, atSize) &&
           std::min(look.lineHeight, 1.0F) <= box->y / atSize + SLACK;
}

float TextBlock::LargestSize() const {
    const auto onOneLine = [this](float tried) { return FitsOnOneLine(tried); };
    if (look.shrinkBeforeWrap && onOneLine(look.LeastSize())) {
        return onOneLine(look.size) ? look.size : LastPassing(look.LeastSize(), look.size, onOneLine);
    }
    // A Japanese phrase is parted only when no size keeps every phrase whole.
    const auto keepingPhrases = [this](float tried) { return Fits(tried, true); };
    if (keepingPhrases(look.size)) {
        return look.size;
    }
    if (keepingPhrases(look.LeastSize())) {
        return LastPassing(look.LeastSize(), look.size, keepingPhrases);
    }
    const auto partingPhrases = [this](float tried) { return Fits(tried, false); };
    // If no tried size passes, this is the least size, and Fit then reports an overflow.
    return partingPhrases(look.size) ? look.size : LastPassing(look.LeastSize(), look.size, partingPhrases);
}

/// Centred lines look best when they are about equally long, with no word left alone on the last, and no phrase
/// parted that was whole.
LineBreaks TextBlock::Balanced(float room) const {
    LineBreaks greedy = Break(room);
    if (greedy.lines.size() < 2) {
        return greedy;
    }
    // Narrows the room towards half while the line count holds, so the height that already fitted
    // does not change.
    return Break(LastPassing(room, room / 2, [&](float tried) {
        const LineBreaks narrower = Break(tried);
        return narrower.lines.size() == greedy.lines.size() && !narrower.brokeWord &&
               (greedy.brokePhrase || !narrower.brokePhrase);
    }));
}

void TextBlock::Place(const LineBreaks& breaks) {
    lineCount = static_cast<int>(breaks.lines.size());
    const float step = look.lineHeight * size;
    const float inset = look.outline * size;
    const float height = static_cast<float>(lineCount) * step;
    // Y points up, so the first line is the highest. In a box 100 high, two centred lines with a
    // step of 48 have their middles at 74 and 26.
    Vec2 pen{0, (box->y - height) * look.align.share.y + height - step / 2};
    placed.clear();
    for (const Line& line : breaks.lines) {
        pen.x = inset + (box->x - 2 * inset - line.width * size) * look.align.share.x;
        for (std::size_t at = line.begin; at < line.end; ++at) {
            const Symbol& symbol = content.symbols[at];
            // The first symbol of a line gets no kerning, just as the breaker measured it;
            // otherwise the line would not match its width.
            pen.x += at > line.begin ? symbol.kerning * size : 0;
            // The pointer stays valid because the content is not changed after construction and a
            // block cannot be copied.
            placed.push_back({&symbol, pen});
            pen.x += symbol.advance * size;
        }
        pen.y -= step;
    }
}

} // namespace tarnwick::engine
