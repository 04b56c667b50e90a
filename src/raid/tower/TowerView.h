#pragma once

#include "raid/tower/TowerGround.h"
#include "rules/view/RaidViews.h"
#include "shell/view/BaseView.h"

namespace tarnwick::vyk {

/// A tower's ground and its stack of floors. Positions are in the world, unless they say otherwise.
class TowerView : public BaseView, public ITowerView {
public:
    void Fields(core::FieldTable& fields) override;

    using BaseView::Init;
    void Init(code::SimpleLocator& locator, bool showFireplace) override;
    void OnHide() override { mesh->SetActive(false); }
    void OnShow() override { mesh->SetActive(true); }

    TowerGround& Ground() const { return *ground; }
    core::Handle<engine::SceneObject> SectionsRoot() const { return mesh; }
    /// In the sections' root.
    engine::Vec3 SectionInitialPosition() const { return sectionInitialPosition->LocalPosition(); }
    engine::Vec3 HeroInitialPosition() const { return heroInitialPosition->Position(); }
    engine::Vec3 LowestPosition() const { return lowestPosition->Position(); }
    engine::Vec3 HighestPosition() const;
    /// What the camera first looks up to; a taller tower is dragged into view.
    engine::Vec3 FocusPosition() const;

private:
    static constexpr std::size_t HIGHEST_SECTION_TO_FOCUS_ON = 4;

    core::Handle<engine::SceneObject> mesh;
    core::Handle<TowerGround> ground;
    core::Handle<engine::SceneObject> heroInitialPosition;
    core::Handle<engine::SceneObject> sectionInitialPosition;
    core::Handle<engine::SceneObject> lowestPosition;
    core::Handle<engine::SceneObject> fireplace;
};

} // namespace tarnwick::vyk
