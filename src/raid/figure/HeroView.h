#pragma once

#include "engine/tween/Tween.h"
#include "raid/animation/RaidHeroAnimationController.h"
#include "raid/figure/ActorView.h"

namespace tarnwick::vyk {

class RaidPlayerInputContext;
class RoomView;
class TowerView;

/// The hero's figure, which moves between rooms and towers, counts its number up and down, and carries a camera for
/// the raid's endings.
class HeroView : public ActorView, public IHeroView {
public:
    void Fields(core::FieldTable& fields) override;
    void Calls(engine::CallTable& calls) override;

    using ActorView::Init;
    void Init(code::SimpleLocator& locator, int hp) override;
    void OnAttack() override;
    void OnDefeat() override;
    void OnReset() override;
    void OnMoveToTower(core::Handle<ITowerView> tower) override;
    void OnTowerComplete() override;
    void OnDropInRoom(core::Handle<IRoomView> room) override;
    void OnUpdateHP(int oldHeroHp, int newHeroHp, bool inFight) override;
    void OnPickup() override;

    engine::SceneObject& Camera() const { return *heroCamera; }
    void SetBackgroundColor(engine::Color color) const;

private:
    static constexpr float COUNT_DURATION = 0.5F;

    /// Steps up to the next actor in the room, so that every blow lands.
    void OnFrame() override;
    void SetHPTextActive(bool active) override;

    RaidHeroAnimationController& Animations() const;
    void OnContextSet(const core::Handle<RaidPlayerInputContext>& context);
    void OnRaidCompleted();
    void StepClearOfProps();
    void StandIn(RoomView& room);
    void StandBefore(TowerView& tower);
    void UpdateHPText(int oldHp, int newHp, bool immediate);
    void PlayResetParticles() const { PlayParticles(resetParticles); }

    Particles resetParticles;
    Particles hpUIParticles;
    core::Handle<engine::SceneObject> heroCamera;
    /// How far from an actor he stands to strike it, and how fast he gets there.
    float reach = 0;
    float stepSpeed = 0;
    /// From the middle of his feet to the tip of his shield or his sword, seen from in front.
    float halfWidth = 0;

    /// Those of his room, in fight order.
    std::vector<core::Handle<ActorView>> opponents;
    engine::Tween counting;
};

} // namespace tarnwick::vyk
