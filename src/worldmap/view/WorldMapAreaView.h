#pragma once

#include "engine/math/Math.h"
#include "rules/view/WorldMapViews.h"
#include "shell/controller/BaseFXController.h"
#include "shell/view/BaseView.h"

namespace tarnwick::engine {
class Material;
class Tween;
} // namespace tarnwick::engine

namespace tarnwick::vyk {

class WorldMapAreaUIPanelController;

/// Shows an area's state with its fog, ground, details and conquered mark, and animates each change on the sequencer.
/// One without an area type is coming soon, and stays hidden.
class WorldMapAreaView : public BaseView, public IWorldMapAreaView {
public:
    void Fields(core::FieldTable& fields) override;

    using BaseView::Init;
    void Init(code::SimpleLocator& locator, WorldMapAreaState state, bool isPossibleToFarm, bool isFarmed,
              core::TimeSpan farmTimeLeft) override;
    /// Moves the area's panel below that object, where the scene's UI finds it.
    void InitUIElements(engine::SceneObject& uiRoot);

    const WorldMapAreaType* AreaType() const override { return areaType; }
    engine::Vec3 GetHeroPosition() const;
    engine::Vec3 AreaInfoWindowPosition() const;
    core::Handle<WorldMapAreaUIPanelController> Panel() const { return areaUIPanel; }

    /// Marks the area that the info window tells of.
    void ShowOutline(bool isShown) const;

    void OnHeroEnters() override {}
    void OnHeroLeft() override {}
    void OnReveal() override;
    void OnExplore() override;
    void OnConquer() override;
    void OnUpgrade() override;
    void OnReadyToFarm(bool isPossibleToFarm) override;
    void OnFarm(const ItemCollection& farmLoot, core::TimeSpan farmDelay) override;
    void OnFarmTimerChange(core::TimeSpan timeLeft) override;

protected:
    void OnFirstFrame() override;

private:
    void RenderState(WorldMapAreaState state, bool isPossibleToFarm = false, bool isFarmed = false,
                     core::TimeSpan farmTimeLeft = {}) const;
    void ShowGround(bool isShown) const;
    void Enqueue(const engine::Tween& tween, std::string name, core::Action onStart = {},
                 core::Action onFinish = {}) const;

    const WorldMapAreaType* areaType = nullptr;
    /// Its first child is a marker that shows once the area is explored.
    core::Handle<engine::SceneObject> heroPosition;
    core::Handle<engine::SceneObject> areaInfoWindowPosition;
    core::Handle<engine::SceneObject> areaFog;
    core::Handle<engine::SceneObject> areaGround;
    core::Handle<engine::SceneObject> areaDetails;
    core::Handle<engine::SceneObject> conqueredMark;
    core::Handle<engine::SceneObject> outline;
    core::Handle<WorldMapAreaUIPanelController> areaUIPanel;
    const engine::Material* invisibleAreaFogMaterial = nullptr;
    const engine::Material* visibleAreaFogMaterial = nullptr;
    BaseFXController fogFX;
    BaseFXController exploreFX;
    BaseFXController conquerFX;
    BaseFXController upgradeFX;
};

} // namespace tarnwick::vyk
