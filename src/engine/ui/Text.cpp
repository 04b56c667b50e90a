/*
 * Measures and paints a string by way of one TextBlock, which is built when first needed and kept
 * until the text or its rich flag is set anew. Preferred sizes ask the block directly, while
 * lines, links, ink and painting first fit it to the rectangle less its padding. Changed() drops
 * the block and tells the layout.
 */
#include "engine/ui/Text.h"

#include "engine/Engine.h"
#include "engine/text/Font.h"
#include "engine/text/TextBlock.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextPainting.h"
#include "engine/ui/UISystem.h"

namespace tarnwick::engine {

Text::Text() = default;
// Defined here because the header only declares TextBlock, and the unique_ptr needs the whole type
// to delete it.
Text::~Text() = default;

void Text::Fields(core::FieldTable& fields) {
    const TextStyle* style = nullptr;
    fields("style", style);
    if (style != nullptr) {
        // The style's look is copied before the object's own fields are read, so that those
        // override it; the other way round they would be lost. Tint comes last, as either may set
        // the colour.
        look = style->Look;
    }
    look.Fields(fields);
    fields("text", text)("padding", padding)("rich", rich);
    Tint = look.color;
}

void Text::SetText(std::string value) {
    if (text != value) {
        text = std::move(value);
        Changed();
    }
}

void Text::SetRich(bool value) {
    rich = value;
    Changed();
}

std::optional<std::string> Text::LinkAt(Vec2 screenPosition) const {
    const Rect area = GetRect().LocalRect();
    const auto point = GetRect().ScreenToLocal(screenPosition);
    // The block counts from the corner of the padded area, so that corner is taken off the local
    // point.
    return point ? FittedTo(area).LinkAt(*point - padding.Inside(area).min) : std::nullopt;
}

bool Text::Overflows() const {
    return FittedTo(GetRect().LocalRect()).Overflows();
}

float Text::FittedSize() const {
    return FittedTo(GetRect().LocalRect()).Size();
}

float Text::LegibleSize() const {
    constexpr float MILLIMETRES_AN_INCH = 25.4F;
    const auto canvas = GetRect().GetCanvas();
    if (!canvas || canvas->WorldSpace) {
        return 0;
    }
    // At 320 dpi this is about 20.2 pixels, or 10.1 units under a canvas scaled by 2.
    const float pixels = LEGIBLE_EM_MILLIMETRES / MILLIMETRES_AN_INCH * UISystem::Current().GetScreen().dpi;
    return pixels / canvas->ScaleFactor();
}

int Text::LineCount() const {
    return FittedTo(GetRect().LocalRect()).LineCount();
}

std::vector<std::string> Text::Lines() const {
    std::vector<std::string> lines;
    std::optional<float> row;
    for (const auto& [symbol, pen] : FittedTo(GetRect().LocalRect()).Symbols()) {
        // A new height of the pen starts a line, and the empty `row` differs from the first. A
        // line without symbols gets no entry.
        if (row != pen.y) {
            row = pen.y;
            lines.emplace_back();
        }
        AppendCharacter(lines.back(), symbol->character);
    }
    return lines;
}

std::optional<Rect> Text::InkRect() const {
    const Rect area = GetRect().LocalRect();
    const TextBlock& fitted = FittedTo(area);
    std::optional<Rect> ink;
    // The outline widens each symbol sideways, and half an em goes above and below the pen: at
    // size 20 with an outline of 0.1, that is 2 and 10 units.
    const Vec2 swell(look.outline * fitted.Size(), fitted.Size() / 2);
    for (const auto& [symbol, pen] : fitted.Symbols()) {
        const Vec2 at = padding.Inside(area).min + pen;
        const Rect covered{at - swell, at + Vec2(symbol->advance * fitted.Size(), 0) + swell};
        ink = ink ? Rect{glm::min(ink->min, covered.min), glm::max(ink->max, covered.max)} : covered;
    }
    return ink;
}

std::string Text::MissingCharacters() const {
    return GetEngine().System<Font>().MissingIn(text);
}

float Text::PreferredWidth(std::optional<float> /*height*/) const {
    return Block().NaturalWidth() + padding.Total().x;
}

float Text::PreferredHeight(float width) const {
    // A width of 200 with 20 of padding in all is wrapped at 180; the vertical padding is added
    // afterwards.
    return Block().HeightAt(width - padding.Total().x) + padding.Total().y;
}

void Text::Paint(Painter& painter, const Rect& area) const {
    if (!text.empty()) {
        PaintText(painter, FittedTo(area), padding.Inside(area).min, look, Tint);
    }
}

void Text::Changed() {
    block.reset();
    // A text whose rectangle has a given size does not disturb the layout.
    GetRect().InvalidateContent();
}

TextBlock& Text::Block() const {
    if (!block) {
        block = std::make_unique<TextBlock>(text, look, rich);
    }
    return *block;
}

// Fits anew on each call, since callers share the block and may pass different areas. The
// reference holds only until Changed() drops the block.
const TextBlock& Text::FittedTo(const Rect& area) const {
    Block().Fit(padding.Inside(area).Size(), LegibleSize());
    return *block;
}

} // namespace tarnwick::engine
