#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "raid/animation/ActorAnimationController.h"
#include "rules/view/RaidViews.h"
#include "shell/view/BaseView.h"

namespace tarnwick::vyk {

/// A figure in a room with its number, which queues an animation for everything that happens to its actor.
class ActorView : public BaseView, public virtual IActorView {
public:
    void Fields(core::FieldTable& fields) override;
    void Calls(engine::CallTable& calls) override;

    using BaseView::Init;
    void Init(code::SimpleLocator& locator, int hp) override;
    void OnAttack() override;
    void OnAttackImmediately() override;
    void OnDefeat() override;
    void OnShowBlock() override;
    void OnReset() override;
    void OnTakeDamage();

    /// As far as the queued animations have got, it has not been beaten.
    bool ShowsHP() const { return hpText->Object().IsActiveSelf(); }

protected:
    using Particles = core::Handle<engine::ParticleSystem>;

    /// Does nothing for an effect that the template leaves out.
    static void PlayParticles(const Particles& particles);
    void ShowHP(int hp) const { hpText->SetText(hpPrefix + std::to_string(hp)); }
    /// In its turn in the queue.
    void HideHPText();
    virtual void SetHPTextActive(bool active) { hpText->Object().SetActive(active); }

    core::Handle<ActorAnimationController> animationController;
    core::Handle<engine::Text> hpText;
    core::Handle<engine::SceneObject> mesh;

private:
    using Animation = std::shared_ptr<code::BaseAnimationProvider>;

    void PlayAttackParticles() const { PlayParticles(attackParticles); }
    void PlayVanishParticles() const { PlayParticles(vanishParticles); }
    void PlayTakeDamageParticles() const { PlayParticles(takeDamageParticles); }
    void OnDefeatFinish();
    void OnResetFinish();

    // What plays for a state that the model has no clip for.
    engine::Tween SwellTween() const;
    Animation GetDefaultAttackAnimation() const;
    Animation GetDefaultImmediateAttackAnimation();
    Animation GetDefaultDefeatAnimation();
    Animation GetDefaultResetAnimation();

    Particles attackParticles;
    Particles vanishParticles;
    Particles takeDamageParticles;
    std::string hpPrefix;
    core::Handle<engine::SceneObject> blockMarker;
    /// Run as the marker appears.
    engine::CallList blockActions;

    bool isDefeatQueued = false;
};

} // namespace tarnwick::vyk
