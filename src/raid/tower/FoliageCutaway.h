#pragma once

#include "engine/scene/SceneObject.h"

namespace tarnwick::vyk {

/// Takes away, while it would be in the way, each plant round a tower's foot that stands between the camera and a
/// figure.
class FoliageCutaway : public engine::Component {
public:
    void Fields(core::FieldTable& fields) override { fields("plantPrefix", plantPrefix); }

private:
    struct Plant {
        core::Handle<engine::SceneObject> object;
        /// In its own space.
        engine::Bounds bounds;
    };

    void OnLoaded() override { isListStale = true; }
    void OnFrame() override;
    void CollectPlants();

    /// The start of the names of the plants among the objects below this one.
    std::string plantPrefix;

    std::vector<Plant> plants;
    bool isListStale = true;
    /// Of this frame only: where each figure is seen, and how far it is.
    std::vector<std::pair<engine::Rect, float>> figures;
};

} // namespace tarnwick::vyk
