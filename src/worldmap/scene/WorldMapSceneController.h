/*
 * Declares the map's scene controller, which joins the shared scene life cycle with the interface
 * that the map's UI and adapters call. The heavier types are only forward declared, which shapes
 * how the class is constructed and destroyed.
 */
#pragma once

#include "rules/context/WorldMapDataContext.h"
#include "rules/context/WorldMapPlayerInputContext.h"
#include "shell/controller/BaseSceneController.h"
#include "worldmap/scene/IWorldMapSceneController.h"

namespace tarnwick::vyk {

class WorldMapAdapter;
// A declaration is enough to name the member pointer type AreaAction; the calls need the full
// class.
class WorldMapAreaService;

/// Builds the map, starts and stops its rules, and takes the player's requests to them.
class WorldMapSceneController : public BaseSceneController<WorldMapPlayerInputContext, WorldMapDataContext>,
                                public IWorldMapSceneController {
public:
    // Both are defined in the source file, because destroying the unique_ptr needs the complete
    // WorldMapAdapter.
    WorldMapSceneController();
    ~WorldMapSceneController() override;

    void Fields(core::FieldTable& fields) override;

    void StartRaid() override;
    void ShowAreaInfo() override;
    void ExploreArea(WorldMapAreaModel& area) override;
    void ConquerArea(WorldMapAreaModel& area) override;
    void UpgradeArea(WorldMapAreaModel& area) override;

    // Dereferenced without a check; Fields marks both controllers as required.
    IUIController& UIController() const override { return *uiController; }
    IPlayerInputController& PlayerInputController() const override { return *playerInputController; }

protected:
    void Init() override;
    void OnDestroy() override;

    code::FieldSetNotifier<WorldMapDataContext>& DataContextToWaitFor() const override;
    code::FieldReadyNotifier<WorldMapPlayerInputContext>& InputContextToWaitFor() const override;

private:
    using AreaAction = void (WorldMapAreaService::*)(WorldMapAreaModel&);

    core::Task<> BuildMap();
    /// Sends the event only when the rules did not refuse.
    static void ActOnArea(WorldMapAreaModel& area, AreaAction action, const char* eventName);

    core::Handle<IUIController> uiController;
    core::Handle<IPlayerInputController> playerInputController;
    // Empty until BuildMap runs; owned here, so the adapter goes when the scene controller does.
    std::unique_ptr<WorldMapAdapter> worldMapAdapter;
};

} // namespace tarnwick::vyk
