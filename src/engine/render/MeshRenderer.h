#pragma once

#include "core/DataAsset.h"
#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

#include <optional>

namespace tarnwick::engine {

/// A data asset that changes how meshes look.
class Material : public core::DataAsset {
public:
    void Fields(core::FieldTable& fields) override { fields("tint", tint)("noHaze", noHaze); }
    void OnLoaded() override { LinearTint = tint.value_or(Color()).Linear(); }

    bool IsHazed() const { return !noHaze; }

    /// Multiplies the vertex colours.
    Vec3 LinearTint{1};

private:
    std::optional<Color> tint;
    bool noHaze = false;
};

/// Draws one node of a model.
class MeshRenderer : public Drawable {
public:
    void Draw(CameraView& view) override;

    const Mesh* SharedMesh = nullptr;
    const Material* SharedMaterial = nullptr;
};

/// The box round every vertex of the meshes on and below `root` (of those shown, or of all), in the space of `space`,
/// which stands at or above `root`; none when there is no vertex.
std::optional<Bounds> MeshBounds(SceneObject& root, const Transform& space, bool includeInactive);

/// Gives a material to every mesh on and below its object; a group further down has the last word.
class MaterialGroup : public Component {
public:
    void Fields(core::FieldTable& fields) override { fields("material", material); }

protected:
    void OnLoaded() override;

private:
    const Material* material = nullptr;
};

} // namespace tarnwick::engine
