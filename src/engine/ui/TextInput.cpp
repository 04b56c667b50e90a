/*
 * Edits one line of text while it has the UI system's focus. A click takes the focus, typing and
 * backspace change `value`, Enter signals Submitted, and other keys give the focus up. Show()
 * derives the visible text, caret and placeholder from `value`, which itself never receives the
 * caret.
 */
#include "engine/ui/TextInput.h"

#include "engine/Engine.h"
#include "engine/text/Utf8.h"
#include "engine/ui/UISystem.h"

namespace tarnwick::engine {

void TextInput::Fields(core::FieldTable& fields) {
    fields.Required("text", text)("placeholder", placeholder);
}

void TextInput::SetText(std::string newValue) {
    value = std::move(newValue);
    Show();
}

bool TextInput::HasFocus() const {
    return UISystem::Current().Focus().Get() == this;
}

void TextInput::OnPointerClick(const PointerEvent& /*event*/) {
    UISystem::Current().SetFocus(this);
}

void TextInput::OnTyped(const TextEvent& event) {
    SetText(value + event.text);
}

void TextInput::OnKey(KeyEvent key) {
    if (key == KeyEvent::BACKSPACE) {
        DropLastCharacter(value);
        Show();
    } else if (key == KeyEvent::ENTER) {
        Submitted();
    } else {
        UISystem::Current().SetFocus(nullptr);
    }
}

void TextInput::OnLoaded() {
    Widget::OnLoaded();
    // Typed tags such as <b> are to appear as they were written.
    text->SetRich(false);
}

void TextInput::OnDisable() {
    // Gives up only its own focus, so that another field keeps the one it has.
    if (HasFocus()) {
        UISystem::Current().SetFocus(nullptr);
    }
}

void TextInput::Show() {
    if (scrolledFor != value) {
        // Comes before the text is set below, because measuring leaves the caret in it.
        Scroll();
    }
    // The caret shows for the first 0.6 of each second.
    const bool caret = HasFocus() && std::fmod(GetEngine().Time.RealTime, 1.0) < 0.6;
    text->SetText(caret ? value + "|" : value);
    if (placeholder) {
        placeholder->SetActive(value.empty() && !HasFocus());
    }
}

void TextInput::Scroll() {
    scrolledFor = value;
    RectTransform& line = text->GetRect();
    const auto parent = text->Object().Parent();
    const RectTransform* holder = parent ? RectTransform::Of(*parent) : nullptr;
    // Scrolling needs a line that stretches across a holder, and that is not this widget's own
    // rectangle.
    if (holder == nullptr || &line == &GetRect() || !line.GetAnchors().Stretches(0)) {
        return;
    }
    // Measured with the caret, so that the line stays put while the caret blinks.
    text->SetText(value + "|");
    const float beyond = std::max(0.0F, text->PreferredWidth(std::nullopt) - holder->LocalRect().Size().x);
    line.SetSizeDelta({beyond, line.SizeDelta().y});
    // Keeps the end of the line in view. If text 250 wide fills a holder of 200, `beyond` is 50;
    // with pivot 0.5 the line grows by 25 on each side and moves left by 25, so its right edge
    // stays. Text that fits gives 0 and undoes the shift.
    line.SetAnchoredPosition({-beyond * (1 - line.Pivot().x), line.AnchoredPosition().y});
}

} // namespace tarnwick::engine
