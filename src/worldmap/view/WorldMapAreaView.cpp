/*
 * Shows an area's state in two ways: RenderState sets the parts at once, and the event methods
 * enqueue tweens whose callbacks switch parts on and play effects. Revealing and exploring finish
 * with RenderState, so they end in the same picture as an area initialised in that state. Farming
 * events skip the queue and go straight to the UI panel, which in turn calls back into this view
 * when its buttons are clicked.
 */
#include "worldmap/view/WorldMapAreaView.h"

#include "engine/render/MeshRenderer.h"
#include "framework/animation/AnimationSequencer.h"
#include "rules/worldmap/WorldMapAreaType.h"
#include "worldmap/ui/WorldMapAreaUIPanelController.h"
#include "worldmap/view/AreaTweens.h"

namespace tarnwick::vyk {

void WorldMapAreaView::Fields(core::FieldTable& fields) {
    fields("areaType", areaType).Required("areaUIPanel", areaUIPanel);
    fields.Required("heroPosition", heroPosition).Required("areaInfoWindowPosition", areaInfoWindowPosition);
    fields.Required("areaFog", areaFog).Required("areaGround", areaGround).Required("areaDetails", areaDetails);
    fields.Required("conqueredMark", conqueredMark).Required("outline", outline);
    fields("invisibleAreaFogMaterial", invisibleAreaFogMaterial)("visibleAreaFogMaterial", visibleAreaFogMaterial);
    fields("fogFX", fogFX)("exploreFX", exploreFX)("conquerFX", conquerFX)("upgradeFX", upgradeFX);
}

void WorldMapAreaView::Init(code::SimpleLocator& locator, WorldMapAreaState state, bool isPossibleToFarm, bool isFarmed,
                            core::TimeSpan farmTimeLeft) {
    BaseView::Init(locator);
    for (BaseFXController* effects : {&fogFX, &exploreFX, &conquerFX, &upgradeFX}) {
        effects->Init(locator);
    }
    RenderState(state, isPossibleToFarm, isFarmed, farmTimeLeft);
}

void WorldMapAreaView::InitUIElements(engine::SceneObject& uiRoot) {
    areaUIPanel->Init(uiRoot, *this);
}

engine::Vec3 WorldMapAreaView::GetHeroPosition() const {
    return heroPosition->Position();
}

engine::Vec3 WorldMapAreaView::AreaInfoWindowPosition() const {
    return areaInfoWindowPosition->Position();
}

void WorldMapAreaView::ShowOutline(bool isShown) const {
    outline->SetActive(isShown);
}

void WorldMapAreaView::OnReveal() {
    // The fog keeps its old material while it is stirred; the finishing callback then swaps in the
    // one for a visible area.
    Enqueue(
        area_tweens::StirFog(*areaFog), "area revealed", [this] { fogFX.Play(); },
        [this] { RenderState(WorldMapAreaState::VISIBLE); });
}

// All three tweens are built before the first one plays, so the tiles are already sunk and the
// details already flat while the fog dissolves. This does not show, because an unexplored area has
// its ground renderers off and its details inactive until the starting callbacks turn them on. The
// enqueueing order is the order of the scene: fog, ground, details.
void WorldMapAreaView::OnExplore() {
    Enqueue(area_tweens::DissolveFog(*areaFog), "area explored - hide fog", [this] { fogFX.Play(); });
    Enqueue(area_tweens::SinkAndRaiseTiles(*areaGround), "area explored - show ground", [this] {
        ShowGround(true);
        exploreFX.Play();
    });
    Enqueue(
        area_tweens::FlattenAndGrowDetails(*areaDetails), "area explored - show details",
        [this] { areaDetails->SetActive(true); }, [this] { RenderState(WorldMapAreaState::EXPLORED); });
}

void WorldMapAreaView::OnConquer() {
    Enqueue(area_tweens::PlantMark(*conqueredMark), "area conquered mark show", [this] {
        // PlantMark grows the mark from whatever scale it has, so the scale must be 0 before the
        // mark becomes active, or it would appear at full size.
        conqueredMark->SetLocalScale(engine::Vec3(0));
        conqueredMark->SetActive(true);
        conquerFX.Play();
    });
    Enqueue(area_tweens::Bounce(Object()), "area conquered");
}

void WorldMapAreaView::OnUpgrade() {
    Enqueue(area_tweens::Stretch(Object()), "area upgraded", [this] { upgradeFX.Play(); });
}

void WorldMapAreaView::OnReadyToFarm(bool isPossibleToFarm) {
    // The empty time is harmless, since an area that is not farmed shows the buttons instead of
    // the timer. OnConquer does not touch the panel, so after a conquest the marker changes
    // through this method or OnFarm.
    areaUIPanel->Show(WorldMapAreaState::CONQUERED, isPossibleToFarm, false, {});
}

void WorldMapAreaView::OnFarm(const ItemCollection& /*farmLoot*/, core::TimeSpan farmDelay) {
    areaUIPanel->Show(WorldMapAreaState::CONQUERED, true, true, farmDelay);
}

void WorldMapAreaView::OnFarmTimerChange(core::TimeSpan timeLeft) {
    areaUIPanel->OnFarmTimerChange(timeLeft);
}

void WorldMapAreaView::OnFirstFrame() {
    // A view without an area type sets itself up as a hidden area, with its own object as the
    // parent of the panel.
    if (areaType == nullptr) {
        InitUIElements(Object());
        RenderState(WorldMapAreaState::HIDDEN);
    }
}

void WorldMapAreaView::RenderState(WorldMapAreaState state, bool isPossibleToFarm, bool isFarmed,
                                   core::TimeSpan farmTimeLeft) const {
    // Depends on the order of the enum's values: HIDDEN and VISIBLE must stay below EXPLORED, and
    // CONQUERED above it.
    const bool isExplored = state >= WorldMapAreaState::EXPLORED;
    areaFog->SetActive(!isExplored);
    if (!isExplored) {
        for (const auto& renderer : areaFog->GetComponentsInChildren<engine::MeshRenderer>()) {
            renderer->SharedMaterial =
                state == WorldMapAreaState::HIDDEN ? invisibleAreaFogMaterial : visibleAreaFogMaterial;
        }
    }
    ShowGround(isExplored);
    areaDetails->SetActive(isExplored);
    // The hero position needs at least one child, and only the first is switched. The position
    // object itself is left alone, as GetHeroPosition reads it in any state.
    heroPosition->Child(0).SetActive(isExplored);
    // The mark is only ever switched on here; other states leave it as it is.
    if (state == WorldMapAreaState::CONQUERED) {
        conqueredMark->SetActive(true);
    }
    areaUIPanel->Show(state, isPossibleToFarm, isFarmed, farmTimeLeft);
}

void WorldMapAreaView::ShowGround(bool isShown) const {
    // The tiles stay active under the fog, since taps are picked by their colliders.
    for (const auto& renderer : areaGround->GetComponentsInChildren<engine::MeshRenderer>()) {
        renderer->SetEnabled(isShown);
    }
}

// The tween arrives already built, so anything its builder did to the objects has happened by now,
// while onStart and onFinish belong to the animation's turn in the queue.
void WorldMapAreaView::Enqueue(const engine::Tween& tween, std::string name, core::Action onStart,
                               core::Action onFinish) const {
    animationSequencer->EnqueueAnimation(
        code::TweenAnimationProvider(tween, std::move(name), std::move(onStart), std::move(onFinish)));
}

} // namespace tarnwick::vyk
