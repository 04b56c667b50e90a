#pragma once

#include "engine/math/Math.h"
#include "rules/view/RaidViews.h"
#include "shell/view/BaseView.h"

namespace tarnwick::vyk {

class RaidPlayerInputContext;

/// The row of towers and the land behind it. Only the hero's tower shows while the camera is at rest.
class RaidView : public BaseView, public IRaidView {
public:
    void Fields(core::FieldTable& fields) override;

    using BaseView::Init;
    void Init(code::SimpleLocator& locator, int towersCount) override;
    core::Handle<ITowerView> CurrentTower() const override { return currentTower; }
    bool NeedsFlyover() const override { return TowerViews.size() > 1; }
    void OnHeroMoveToTower(int towerIndex) override;

    /// Each call draws from the seeded generator.
    engine::Vec3 GetTowerPosition(int towerIndex) const;

private:
    void OnContextSet(const core::Handle<RaidPlayerInputContext>& context);
    void OnContextReady(const core::Handle<core::Owner>& context);
    void HideInactiveTowers();

    float towersPeriod = 0;
    core::Handle<engine::SceneObject> towerInitialPosition;
    core::Handle<engine::SceneObject> raidBackground;
    engine::Color raidBackgroundColor;

    core::Handle<ITowerView> currentTower;
};

} // namespace tarnwick::vyk
