#pragma once

#include "core/Time.h"
#include "engine/assets/AssetReferences.h"
#include "rules/worldmap/WorldMapAreaState.h"
#include "shell/ui/element/BaseUIElementController.h"

namespace tarnwick::engine {
class Button;
class Image;
class Text;
} // namespace tarnwick::engine

namespace tarnwick::vyk {

class IWorldMapAreaView;

/// Stands on an area: a marker of its state and, on a farm, the harvest's buttons or the time until the next one.
class WorldMapAreaUIPanelController : public BaseUIElementController {
public:
    void Fields(core::FieldTable& fields) override;
    void OnPlayerInputContextReady(ISceneController& controller) override;

    /// Goes below that parent, and keeps its place in the world.
    void Init(engine::SceneObject& parent, IWorldMapAreaView& view);

    /// A hidden area keeps the marker that it has.
    void Show(WorldMapAreaState state, bool isPossibleToFarm, bool isFarmed, core::TimeSpan timeLeft) const;
    void OnFarmTimerChange(core::TimeSpan timeLeft) const;

private:
    const engine::Sprite* IconOf(WorldMapAreaState state) const;

    core::Handle<engine::Image> stateMarker;
    const engine::Sprite* visibleStateIcon = nullptr;
    const engine::Sprite* exploredStateIcon = nullptr;
    const engine::Sprite* conqueredStateIcon = nullptr;
    core::Handle<engine::SceneObject> farmPanel;
    core::Handle<engine::SceneObject> timerPanel;
    core::Handle<engine::Text> timerText;
    core::Handle<engine::SceneObject> buttonsPanel;
    core::Handle<engine::Button> farmButton;
    core::Handle<engine::Button> extraFarmButton;

    core::Handle<IWorldMapAreaView> areaView;
};

} // namespace tarnwick::vyk
