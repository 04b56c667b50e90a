#pragma once

#include "engine/assets/AssetReferences.h"
#include "engine/scene/Component.h"

namespace tarnwick::engine {

/// Fills its rectangle with a sprite, nine-sliced when the sprite has a border, or with plain colour.
class Image : public Component {
public:
    void Fields(core::FieldTable& fields) override;

    const Sprite* GetSprite() const;
    void SetSprite(const Sprite* value);

    Color Tint;
    /// The share that a filled image shows, from 0 to 1.
    float FillAmount = 1;
};

} // namespace tarnwick::engine
