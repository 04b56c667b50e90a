/*
 * Queues the hero's move to an area on the animation sequencer and switches the step effect on for
 * the length of that move. The collider and the walk animation change together, on when the tween
 * starts and off when it finishes, so trigger contacts play steps while he walks. Init comes
 * first, as it hooks up the collider and the input context.
 */
#include "worldmap/view/WorldMapHeroView.h"

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"
#include "framework/animation/AnimationSequencer.h"
#include "framework/log/Log.h"
#include "framework/log/LogPrefix.h"
#include "rules/context/GameContext.h"
#include "rules/context/WorldMapPlayerInputContext.h"
#include "rules/player/HeroType.h"
#include "worldmap/view/WorldMapAreaView.h"

namespace tarnwick::vyk {

void WorldMapHeroView::Fields(core::FieldTable& fields) {
    fields("heroTypeMeshes", heroTypeMeshes)("stepFX", stepFX).Required("heroCollider", heroCollider);
}

void WorldMapHeroView::Init(code::SimpleLocator& locator, const HeroType* heroType) {
    BaseView::Init(locator);
    // Off until a walk begins, so that standing on the ground plays no step.
    heroCollider->SetEnabled(false);
    heroCollider->TriggerEntered.Subscribe(this, [this](const engine::BoxCollider& /*ground*/) { stepFX.Play(); });
    OnChangeHeroType(heroType);
    gameContext->WorldMapUserInputContext.Set.Subscribe(this,
                                                        [this](const auto& context) { context->Hero.SetValue(this); });
    stepFX.Init(locator);
}

void WorldMapHeroView::OnEntersArea(core::Handle<IWorldMapAreaView> area) {
    constexpr float HOP_HEIGHT = 1;
    constexpr int HOPS = 4;
    constexpr float SECONDS = 1;
    // The goal is read when the move is queued, not when it starts.
    const engine::Vec3 goal = area.Cast<WorldMapAreaView>()->GetHeroPosition();
    // Raised on queueing and lowered when the tween starts: two queued moves give 2, then 1 once
    // the first begins, so HasHopAhead turns false while the last one still plays.
    ++hopsAhead;
    animationSequencer->EnqueueAnimation(code::TweenAnimationProvider(
        engine::tween::Jump(Object(), goal, HOP_HEIGHT, HOPS, SECONDS).SetEase(engine::Ease::LINEAR),
        "hero enters area",
        [this] {
            --hopsAhead;
            SetWalking(true);
            HopStarts(SECONDS);
        },
        [this] { SetWalking(false); }));
}

void WorldMapHeroView::OnChangeHeroType(const HeroType* heroType) {
    for (const auto& [type, mesh] : heroTypeMeshes) {
        // A type without an entry in the list leaves the listed meshes hidden.
        mesh->SetActive(type == heroType);
    }
}

void WorldMapHeroView::OnDestroy() {
    BaseView::OnDestroy();
    code::Log::log(code::LogPrefix::APP, "WorldMapHeroView destroyed {}", Name());
}

void WorldMapHeroView::SetWalking(bool isWalking) {
    heroCollider->SetEnabled(isWalking);
    for (const auto& animator : Object().GetComponentsInChildren<engine::Animator>()) {
        animator->Play(isWalking ? "Walk" : "Idle");
    }
}

} // namespace tarnwick::vyk
