/*
 * Keeps a value from 0 to 1 and shows it through the horizontal anchors of a fill and a knob.
 * Drags go through SetValue, which redraws and signals only when the value changes.
 */
#include "engine/ui/Slider.h"

namespace tarnwick::engine {

void Slider::Fields(core::FieldTable& fields) {
    fields("fill", fill)("knob", knob)("value", value)("interactable", Interactable);
}

void Slider::SetValue(float newValue) {
    // NaN fails the comparison and so becomes 0.
    newValue = newValue > 0 ? std::min(newValue, 1.0F) : 0;
    if (value != newValue) {
        value = newValue;
        Show();
        ValueChanged(value);
    }
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect track = GetRect().LocalRect();
    if (const auto point = GetRect().ScreenToLocal(event.position); point && Interactable) {
        // On a track from -100 to 100, a point at 50 gives 150 / 200 = 0.75.
        SetValue((point->x - track.min.x) / track.Size().x);
    }
}

void Slider::OnLoaded() {
    Widget::OnLoaded();
    // A loaded value has not passed through SetValue, so it is shown here, without a signal.
    Show();
}

void Slider::Show() const {
    if (fill) {
        // Anchors that met would no longer stretch, and the fill would take the size of its sprite.
        constexpr float SLIVER = 1e-6F;
        fill->SetAnchors({{0, fill->GetAnchors().min.y}, {std::max(value, SLIVER), fill->GetAnchors().max.y}});
    }
    if (knob) {
        knob->SetAnchors({{value, knob->GetAnchors().min.y}, {value, knob->GetAnchors().max.y}});
    }
}

} // namespace tarnwick::engine
