/*
 * Turns what happens to an actor into animations, and keeps its mesh, number and block marker in
 * step with them. The calls for attack, defeat and reset go to the animation controller, each with
 * a default tween from this class for a state without a clip. The number and the marker go through
 * the same sequencer, so they change in their turn and not when the rules do. A defeat ends in
 * OnDefeatFinish, which hides the mesh and raises Defeated, and the default reset ends in
 * OnResetFinish, which brings mesh and number back.
 */
#include "raid/figure/ActorView.h"

#include "engine/tween/Tweens.h"

namespace tarnwick::vyk {

void ActorView::Fields(core::FieldTable& fields) {
    fields.Required("mesh", mesh).Required("hpText", hpText)("hpPrefix", hpPrefix);
    fields("attackParticles", attackParticles)("vanishParticles", vanishParticles);
    fields("takeDamageParticles", takeDamageParticles)("animationController", animationController);
    fields("blockMarker", blockMarker)("blockActions", blockActions);
}

void ActorView::Calls(engine::CallTable& calls) {
    calls("OnTakeDamage", this, &ActorView::OnTakeDamage);
    calls("PlayAttackParticles", this, &ActorView::PlayAttackParticles);
    calls("PlayVanishParticles", this, &ActorView::PlayVanishParticles);
    calls("PlayTakeDamageParticles", this, &ActorView::PlayTakeDamageParticles);
}

// The animator starts out idle. Queuing that for every actor would hold a large raid up for seconds.
void ActorView::Init(code::SimpleLocator& locator, int hp) {
    BaseView::Init(locator);
    ShowHP(hp);
    // The controller is an optional field, and an actor without one skips its animations. It gets
    // the view's own sequencer, so that its clips and the steps queued here share one order.
    if (animationController) {
        animationController->Init(*animationSequencer);
    }
}

void ActorView::OnAttack() {
    if (animationController) {
        animationController->PlayAttack({.defaultAnimation = GetDefaultAttackAnimation()});
    }
}

void ActorView::OnAttackImmediately() {
    if (animationController) {
        animationController->PlayAttackImmediately({.defaultAnimation = GetDefaultImmediateAttackAnimation()});
    }
}

void ActorView::OnTakeDamage() {
    if (animationController) {
        animationController->PlayTakeDamage({});
    }
}

void ActorView::OnDefeat() {
    // Queued ahead of the defeat, so the number is gone before the figure falls.
    HideHPText();
    if (animationController) {
        // Stays true until OnDefeatFinish, so that a reset which comes in between is queued behind
        // the defeat instead of overtaking it.
        isDefeatQueued = true;
        animationController->PlayDefeat(
            {.onFinish = [this] { OnDefeatFinish(); }, .defaultAnimation = GetDefaultDefeatAnimation()});
    }
}

void ActorView::OnDefeatFinish() {
    isDefeatQueued = false;
    mesh->SetActive(false);
    Defeated();
}

void ActorView::OnShowBlock() {
    if (!blockMarker) {
        return;
    }
    // The marker grows to twice its width and height in 0.5 and shrinks back in another 0.5. It is
    // active just for that time, as show and hide run at the two ends of the tween.
    const auto swell = engine::Sequence(this)
                           .Append(engine::tween::Scale(*blockMarker, {2, 2, 1}, 0.5F))
                           .Append(engine::tween::Scale(*blockMarker, 1.0F, 0.5F));
    const auto show = [this] {
        blockMarker->SetActive(true);
        blockActions();
    };
    const auto hide = [this] { blockMarker->SetActive(false); };
    animationSequencer->EnqueueAnimation(
        code::TweenAnimationProvider(swell, Name() + " shows block marker", show, hide));
}

// A tower's actors come back together, and only one whose defeat is still to be shown waits for its turn.
void ActorView::OnReset() {
    if (animationController) {
        animationController->PlayReset({.defaultAnimation = GetDefaultResetAnimation(), .immediate = !isDefeatQueued});
    }
}

void ActorView::OnResetFinish() {
    // The controller needs no check here, as the tween that ends in this method is made in OnReset
    // behind such a check.
    animationController->PlayAnimation(ActorAnimationState::Idle, {.immediate = true});
    SetHPTextActive(true);
    mesh->SetActive(true);
}

void ActorView::HideHPText() {
    // A step with no duration: it waits for its turn but does not hold up what follows.
    animationSequencer->EnqueueAnimation(
        code::ScriptAnimationProvider({}, 0, this, Name() + " hp UI turns off", [this] { SetHPTextActive(false); }));
}

void ActorView::PlayParticles(const Particles& particles) {
    if (particles) {
        particles->Play();
    }
}

engine::Tween ActorView::SwellTween() const {
    return engine::Sequence(this)
        .Append(engine::tween::Scale(*mesh, 1.2F, 0.25F))
        .Append(engine::tween::Scale(*mesh, 1.0F, 0.25F));
}

ActorView::Animation ActorView::GetDefaultAttackAnimation() const {
    return std::make_shared<code::TweenAnimationProvider>(SwellTween(), Name() + " attack");
}

ActorView::Animation ActorView::GetDefaultImmediateAttackAnimation() {
    // The script just starts the swell and gives the queue back after 0.01, while the swell runs
    // on for its 0.5. The normal attack holds the queue for the whole swell.
    const auto swell = [this] { SwellTween().Play(); };
    return std::make_shared<code::ScriptAnimationProvider>(swell, 0.01F, this, Name() + " immediate attack");
}

ActorView::Animation ActorView::GetDefaultDefeatAnimation() {
    // Shrinks the mesh to nothing, which the default reset undoes by scaling it back to 1.
    return std::make_shared<code::TweenAnimationProvider>(engine::tween::Scale(*mesh, 0.0F, 0.1F), Name() + " defeat",
                                                          nullptr, [this] { OnDefeatFinish(); });
}

ActorView::Animation ActorView::GetDefaultResetAnimation() {
    return std::make_shared<code::TweenAnimationProvider>(
        engine::tween::Scale(*mesh, 1.0F, 0.01F), Name() + " actor reset", nullptr, [this] { OnResetFinish(); });
}

} // namespace tarnwick::vyk
