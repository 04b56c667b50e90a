#pragma once

#include "rules/view/WorldMapViews.h"
#include "rules/worldmap/WorldMapArea.h"
#include "shell/controller/ControllerInterfaces.h"
#include "shell/view/BaseAdapter.h"

namespace tarnwick::vyk {

class WorldMapAreaView;
class WorldMapPlayerInputContext;

/// Binds an area to its view in the map: taps and farming go to the rules, and the area's changes to the view.
class WorldMapAreaAdapter : public BaseAdapter<IWorldMapAreaView, WorldMapAreaModel> {
public:
    WorldMapAreaAdapter(const core::Handle<WorldMapAreaView>& view, core::Handle<WorldMapAreaModel> model,
                        code::SimpleLocator& locator, core::Handle<IUIController> sceneUI);

private:
    void InitViewTransform(engine::SceneObject& parent, engine::Vec3 position) override;
    core::Task<> InitView() override;
    void BindEvents() override;

    void OnSelect() const;
    void OnShowInfo() const;
    void OnHeroEntersArea() const;
    void OnReadyToFarm() const;
    void OnFarm() const;
    void OnExtraFarm() const;

    WorldMapPlayerInputContext& InputContext() const;

    core::Handle<IUIController> uiController;
};

} // namespace tarnwick::vyk
