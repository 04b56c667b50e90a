#pragma once

#include "engine/text/TextStyle.h"
#include "engine/ui/Widget.h"

namespace tarnwick::engine {

class TextBlock;

/// Rich text in its rectangle, with the tags <color=#rrggbb>, <b>, <sprite name="coin"> and <link="address">.
/// Under a world-space canvas it is a 3D label.
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    void Fields(core::FieldTable& fields) override;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    /// Without it, tags are shown as they are written.
    void SetRich(bool value);

    /// The address of the link at that pixel.
    std::optional<std::string> LinkAt(Vec2 screenPosition) const;

    /// Whether, even at its least size, it leaves its rectangle or has to break a word.
    bool Overflows() const;
    /// The size at which it is shown, after shrinking to fit.
    float FittedSize() const;
    /// The smallest em that a text meant to be read may have on the screen: held at 30 cm, a kanji of it (0.9 em) spans
    /// 16 minutes of arc, the least height at which a display's characters stay legible. On a phone 2.7 inches wide
    /// with 360x640 pixels (133 dpi), it is 8.4 pixels.
    static constexpr float LEGIBLE_EM_MILLIMETRES = 1.6F;
    /// That em in the units of its canvas on this screen; 0 in the world, where it changes with the view.
    float LegibleSize() const;
    const TextLook& Look() const { return look; }
    /// What lies between the rectangle and the lines.
    const Insets& Padding() const { return padding; }
    int LineCount() const;
    /// As they are shown, without their tags.
    std::vector<std::string> Lines() const;
    /// What its letters and sprites cover, in its local space; empty when it shows none.
    std::optional<Rect> InkRect() const;
    /// In UTF-8, each once: the characters that no font has, which show as question marks.
    std::string MissingCharacters() const;

    float PreferredWidth(std::optional<float> height) const override;
    float PreferredHeight(float width) const override;
    void Paint(Painter& painter, const Rect& area) const override;
    bool CanShrink() const override { return true; }

    /// The colour of the letters; its alpha also fades the outline and the sprites.
    Color Tint;

private:
    void Changed();
    TextBlock& Block() const;
    const TextBlock& FittedTo(const Rect& area) const;

    std::string text;
    TextLook look;
    Insets padding;
    bool rich = true;
    mutable std::unique_ptr<TextBlock> block;
};

} // namespace tarnwick::engine
