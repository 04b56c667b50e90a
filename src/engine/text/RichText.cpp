/*
 * Turns marked-up text into measured symbols. Parse offers what is left of the text to the parser
 * as a tag first, and takes one character when that fails. Tags change the parser's state of
 * colours, bold depth and link, which each later symbol picks up; a sprite tag adds a symbol of
 * its own.
 */
#include "engine/text/RichText.h"

#include "engine/Engine.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace tarnwick::engine {

namespace {

constexpr float BOLD_WEIGHT = 0.018F;
// The line breaker counts this among its closing marks, so it sees no chance to break right before
// a sprite, even after a blank.
constexpr char32_t OBJECT_CHARACTER = 0xFFFC;

/// What follows `opening` in a tag, without its quotes.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view opening) {
    if (!tag.starts_with(opening)) {
        return std::nullopt;
    }
    tag.remove_prefix(opening.size());
    const bool quoted = tag.size() >= 2 && tag.front() == '"' && tag.back() == '"';
    return quoted ? tag.substr(1, tag.size() - 2) : tag;
}

/// Builds a RichText from left to right, keeping track of the open tags.
class Parser {
public:
    explicit Parser(const TextLook& textLook) : look(textLook) {}

    /// False when the text does not begin with a known tag.
    bool TakeTag(std::string_view& text) {
        // The text must not be empty here, which the loop in Parse ensures.
        const auto end = text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (end == std::string_view::npos) {
            return false;
        }
        const auto tag = text.substr(1, end - 1);
        // A closing tag with nothing open is not known either, so a stray "</b>" is shown as
        // written.
        const bool known = Open(tag) || Close(tag);
        if (known) {
            text.remove_prefix(end + 1);
        }
        return known;
    }

    void AddCharacter(char32_t character) {
        Glyph& glyph = font.GlyphOf(character);
        // Read before Add, which would make the new symbol the last one. It is null after a sprite
        // too, so no kerning applies there.
        const Glyph* previous = result.symbols.empty() ? nullptr : result.symbols.back().glyph;
        Symbol& symbol = Add(character);
        symbol.glyph = &glyph;
        symbol.kerning = previous != nullptr ? font.Kerning(*previous, glyph) : 0;
        symbol.weight = look.weight + (boldDepth > 0 ? BOLD_WEIGHT : 0);
        // Strokes thicken on both sides: an advance of 0.5 in bold becomes 0.536 when the look
        // adds no weight. A glyph without advance stays at zero, so that it does not push the text
        // after it.
        symbol.advance = glyph.advance > 0 ? glyph.advance + 2 * symbol.weight : 0;
        // An open colour tag wins over the link colour, whichever was opened first.
        if (!colors.empty()) {
            symbol.color = colors.back();
        } else if (link) {
            symbol.color = look.linkColor;
        }
    }

    RichText Finish() { return std::move(result); }

private:
    bool Open(std::string_view tag) {
        if (const auto hex = ValueOf(tag, "color=")) {
            return OpenColor(hex->substr(hex->starts_with('#') ? 1 : 0));
        }
        if (const auto name = ValueOf(tag, "sprite name=")) {
            return AddSprite(*name);
        }
        if (const auto address = ValueOf(tag, "link=")) {
            // The index is taken before the address is added, so it points at the new entry. Links
            // do not nest: a second one takes over, and one closing tag ends it.
            link = result.links.size();
            result.links.emplace_back(*address);
            return true;
        }
        boldDepth += tag == "b" ? 1 : 0;
        return tag == "b";
    }

    bool Close(std::string_view tag) {
        if (tag == "/color" && !colors.empty()) {
            colors.pop_back();
        } else if (tag == "/b" && boldDepth > 0) {
            --boldDepth;
        } else if (tag == "/link" && link) {
            link.reset();
        } else {
            return false;
        }
        return true;
    }

    bool OpenColor(std::string_view hex) {
        const auto color = Color::FromHex(hex);
        if (color) {
            colors.push_back(*color);
        }
        return color.has_value();
    }

    bool AddSprite(std::string_view name) {
        const Sprite* sprite = Engine::Current().Assets.FindSprite("icons/" + std::string(name));
        if (sprite != nullptr) {
            const Vec2 size = sprite->texture.size;
            Symbol& symbol = Add(OBJECT_CHARACTER);
            symbol.sprite = sprite;
            // Scaled to a fixed height with its proportions kept: a 64 by 32 texture is 2.3 ems
            // wide.
            symbol.advance = Symbol::SPRITE_HEIGHT * size.x / size.y;
        }
        return sprite != nullptr;
    }

    Symbol& Add(char32_t character) {
        Symbol& symbol = result.symbols.emplace_back();
        symbol.character = character;
        symbol.link = link;
        return symbol;
    }

    const TextLook& look;
    Font& font = Engine::Current().System<Font>();
    RichText result;
    std::vector<Color> colors;
    // A count rather than a flag, so that text stays bold until the outermost tag closes.
    int boldDepth = 0;
    std::optional<std::size_t> link;
};

} // namespace

RichText RichText::Parse(std::string_view text, const TextLook& look, bool readTags) {
    Parser parser(look);
    while (!text.empty()) {
        if (!readTags || !parser.TakeTag(text)) {
            parser.AddCharacter(TakeCharacter(text));
        }
    }
    return parser.Finish();
}

} // namespace tarnwick::engine
