#pragma once

#include "worldmap/scene/WorldMapSceneController.h"

namespace tarnwick::vyk {

/// Puts the map back to where the tutorial begins, however far an earlier attempt came, and then builds it.
class WorldMapTutorialSceneController : public WorldMapSceneController {
public:
    void Fields(core::FieldTable& fields) override;

protected:
    void Init() override;

private:
    static WorldMapAreaModel& FirstAreaOf(const WorldMapAreaType* areaType);

    const WorldMapAreaType* beachAreaType = nullptr;
    const WorldMapAreaType* hillsAreaType = nullptr;
};

} // namespace tarnwick::vyk
