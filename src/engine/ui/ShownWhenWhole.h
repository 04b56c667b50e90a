#pragma once

#include "engine/ui/Canvas.h"

namespace tarnwick::engine {

/// Fades the UI of a world-space canvas out while any of it is off the screen or under a screen-space canvas's UI, so
/// that a label never shows as a scrap beside the screen's edge or under the HUD; it fades back once all of it is
/// clear. It works through the CanvasGroup on its object. Its rectangle is its own and those of its active children.
class ShownWhenWhole : public Component {
public:
    void Fields(core::FieldTable& fields) override { fields("fadeSeconds", fadeSeconds); }

    /// Whether all of it could be seen now.
    bool IsWholeInView() const;

protected:
    void OnEnable() override;
    void OnLateFrame() override;

private:
    float fadeSeconds = 0.15F;
    bool placed = false;
};

} // namespace tarnwick::engine
