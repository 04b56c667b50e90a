#pragma once

#include "framework/pair/Pair.h"
#include "rules/view/WorldMapViews.h"
#include "shell/controller/BaseFXController.h"
#include "shell/view/BaseView.h"

namespace tarnwick::engine {
class BoxCollider;
} // namespace tarnwick::engine

namespace tarnwick::vyk {

/// The hero's figure on the map, which hops from area to area.
class WorldMapHeroView : public BaseView, public IWorldMapHeroView {
public:
    void Fields(core::FieldTable& fields) override;

    using BaseView::Init;
    void Init(code::SimpleLocator& locator, const HeroType* heroType) override;

    void OnEntersArea(core::Handle<IWorldMapAreaView> area) override;
    void OnChangeHeroType(const HeroType* heroType) override;
    bool HasHopAhead() const override { return hopsAhead > 0; }

protected:
    void OnDestroy() override;

private:
    void SetWalking(bool isWalking);

    std::vector<code::Pair<const HeroType*, core::Handle<engine::SceneObject>>> heroTypeMeshes;
    BaseFXController stepFX;
    /// A trigger at his feet; each of its contacts is a step.
    core::Handle<engine::BoxCollider> heroCollider;
    /// Queued and not yet begun.
    int hopsAhead = 0;
};

} // namespace tarnwick::vyk
