#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace tarnwick::engine {

/// A window on a taller content, which a finger drags and flings. It starts at the top whenever it is shown.
class ScrollList : public Widget, public IDragHandler {
public:
    void Fields(core::FieldTable& fields) override;

    /// How far it is scrolled from the top, in canvas units.
    float Offset() const { return offset; }
    float MaxOffset() const;
    /// Stops there, or at the nearer end.
    void ScrollTo(float newOffset);

    void OnGrab(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnRelease() override;

protected:
    void OnLoaded() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    float Overshoot() const;
    void MoveTo(float newOffset);

    Handle<RectTransform> content;
    float offset = 0;
    float speed = 0;
    bool held = false;
    std::optional<float> fingerY;
};

} // namespace tarnwick::engine
