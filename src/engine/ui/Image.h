#pragma once

#include "engine/assets/AssetReferences.h"
#include "engine/ui/Widget.h"

namespace tarnwick::engine {

/// Fills its rectangle with a sprite, nine-sliced when the sprite has a border, or with plain colour.
class Image : public Graphic {
public:
    void Fields(core::FieldTable& fields) override;

    const Sprite* GetSprite() const { return sprite; }
    void SetSprite(const Sprite* value);
    /// Shown in place of the sprite while it is not null: a button's pressed or disabled look.
    void SetStandIn(const Sprite* value) { standIn = value; }

    float PreferredWidth(std::optional<float> height) const override;
    float PreferredHeight(float width) const override;
    void Paint(Painter& painter, const Rect& area) const override;

    Color Tint;
    /// The share that shows, from the left, from 0 to 1.
    float FillAmount = 1;

private:
    const Sprite* sprite = nullptr;
    const Sprite* standIn = nullptr;
    bool keepAspect = false;
    float borderScale = 1;
};

} // namespace tarnwick::engine
