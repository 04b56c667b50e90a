#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace tarnwick::engine {

/// A value from 0 to 1, shown by the width of a fill and the place of a knob.
class Slider : public Widget, public IPointerHandler, public IDragHandler {
public:
    void Fields(core::FieldTable& fields) override;

    float Value() const { return value; }
    void SetValue(float newValue);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    /// Without it, it is a progress bar.
    bool Interactable = false;
    core::Signal<float> ValueChanged;

protected:
    void OnLoaded() override;

private:
    void Show() const;

    float value = 0;
    Handle<RectTransform> fill;
    Handle<RectTransform> knob;
};

} // namespace tarnwick::engine
