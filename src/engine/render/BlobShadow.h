#pragma once

#include "engine/assets/AssetReferences.h"
#include "engine/render/Drawable.h"

namespace tarnwick::engine {

/// A soft patch that lies flat under its object and takes its scale.
class BlobShadow : public Drawable {
public:
    void Fields(core::FieldTable& fields) override;
    void Draw(CameraView& view) override;

private:
    const Sprite* sprite = nullptr;
    float radius = 0.5F;
    Color color{0.1F, 0.05F, 0.15F, 0.45F};
};

} // namespace tarnwick::engine
