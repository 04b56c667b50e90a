#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "raid/sound/RaidSoundControllers.h"
#include "raid/tower/RoomView.h"

namespace tarnwick::vyk {

/// A floor: a ring of rooms that turns, collapses, and sinks when one below it collapses. Its origin is its centre.
class SectionView : public BaseView, public ISectionView {
public:
    void Fields(core::FieldTable& fields) override;

    /// Comes after the floor has been put with its centre where its foot belongs, and given its roof.
    void Init(code::SimpleLocator& locator) override;
    float Height() const override { return height; }
    core::Handle<IRoomView> RoomByIndex(int index) const override;
    void OnTurn(int direction, bool turnCamera) override;
    void OnCollapse() override;
    void OnMoveDown() override;
    void OnReturnToOrigin(bool needsExpand) override;
    void OnHeroEnters() override {}
    void OnHeroLeaves() override {}

    /// The lowest point that a view of this floor must reach up to, which is its ceiling.
    engine::Vec3 LowestPosition() const;
    /// The top of its roof, if it has one.
    engine::Vec3 HighestPosition() const;
    /// It is sinking after a collapse below it, or shrinking away in its own.
    bool IsSinking() const { return sinking.IsPlaying(); }

private:
    static constexpr float TURN_SCALE_RATIO = 0.9F;

    /// Switches off the rooms that face away from the camera, with all that is in them.
    void OnFrame() override;
    void AttachRoof() const;
    void Sink(float depth, float duration);

    float height = 0;
    std::vector<core::Handle<RoomView>> roomViews;
    core::Handle<engine::SceneObject> roofPosition;
    core::Handle<SectionSoundController> soundController;
    core::Handle<engine::ParticleSystem> turnParticles;
    /// Stands outside the floor's own body, to outlast it.
    engine::TemplateAddress collapseEffect;

    float turnAngle = 0;
    engine::Vec3 initialPosition{0};
    /// The local height at which it will stand when it has finished sinking.
    float restingLevel = 0;
    engine::Tween sinking;
};

} // namespace tarnwick::vyk
