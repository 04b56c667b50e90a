#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"

namespace tarnwick::vyk {

/// Gives each child of its object the same BoxCollider, so that one template suits any number of tiles or clouds.
class ChildColliders : public engine::Component {
public:
    void Fields(core::FieldTable& fields) override { fields("center", center)("size", size)("layer", layer); }

protected:
    void OnLoaded() override {
        for (int index = 0; index < Object().ChildCount(); ++index) {
            const auto box = Object().Child(index).AddComponent<engine::BoxCollider>();
            box->Center = center;
            box->Size = size;
            box->Layer = layer;
        }
    }

private:
    engine::Vec3 center{0};
    engine::Vec3 size{1};
    std::string layer;
};

} // namespace tarnwick::vyk
