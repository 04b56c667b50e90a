#include "engine/ui/Button.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"

namespace tarnwick::engine {

namespace {

/// As far as the face of a "_pressed" sprite lies below that of the plain one.
constexpr float SINK = 7;
constexpr Color DARKENED{0.8F, 0.8F, 0.84F};
constexpr Color GREYED{0.62F, 0.62F, 0.68F};

} // namespace

void Button::Fields(core::FieldTable& fields) {
    fields("onClick", onClick)("interactable", interactable);
    fields("disabledSprite", disabledSprite)("showsPress", showsPress);
}

void Button::SetInteractable(bool value) {
    interactable = value;
    Show(false);
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    Show(showsPress);
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    Show(false);
}

void Button::OnPointerExit(const PointerEvent& /*event*/) {
    Show(false);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (interactable) {
        // The calls bound in the scene run before those connected to Clicked.
        onClick();
        Clicked();
    }
}

void Button::OnEnable() {
    Show(false);
}

void Button::Show(bool pressed) {
    const auto image = Object().GetComponent<Image>();
    const Sprite* standIn = nullptr;
    look = {};
    if (!interactable) {
        standIn = disabledSprite;
        // A disabled sprite speaks for itself and keeps the default tint; without one the plain
        // sprite is greyed.
        look.tint = standIn != nullptr ? Color{} : GREYED;
    } else if (pressed) {
        if (image && image->GetSprite() != nullptr) {
            // A sprite named "play" looks for "play_pressed". If there is none, the button darkens
            // and does not sink.
            standIn = GetEngine().Assets.FindSprite(image->GetSprite()->name + "_pressed");
        }
        look = standIn != nullptr ? Look{{}, SINK} : Look{DARKENED, 0};
    }
    if (image) {
        image->SetStandIn(standIn);
    }
}

} // namespace tarnwick::engine
