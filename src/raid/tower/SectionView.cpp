/*
 * Turns, sinks, collapses and restores a floor, and hides the rooms that face away. Turns and
 * returns wait in the animation sequencer, while OnCollapse and OnMoveDown start their tweens at
 * once. Sinks add up in restingLevel, and sinking holds the latest of their tweens. Init has to
 * come first, since it sets the turn step and the position to which a return leads.
 */
#include "raid/tower/SectionView.h"

#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/scene/ParentConstraint.h"
#include "engine/tween/Tweens.h"
#include "raid/camera/Facing.h"
#include "raid/tower/WidthVariants.h"
#include "rules/context/RaidPlayerInputContext.h"
#include "shell/view/ObjectOf.h"

namespace tarnwick::vyk {

void SectionView::Fields(core::FieldTable& fields) {
    fields("height", height).Required("roomViews", roomViews).Required("roofPosition", roofPosition);
    fields.Required("soundController", soundController).Required("turnParticles", turnParticles);
    fields.Required("collapseEffect", collapseEffect);
}

void SectionView::Init(code::SimpleLocator& locator) {
    BaseView::Init(locator);
    // One step brings the next room round: four rooms give -90 degrees, and the sign of direction
    // chooses the way.
    turnAngle = -360 / static_cast<float>(roomViews.size());
    // Lifts the centre so that the foot comes to where the centre was: at y 10 with height 4, the
    // centre goes to 12. The origin is stored and the roof attached only after this, as both
    // depend on the final place.
    Object().SetPosition(Object().Position() + engine::UP * (height / 2));
    initialPosition = Object().LocalPosition();
    restingLevel = initialPosition.y;
    if (Roof) {
        AttachRoof();
    }
}

void SectionView::AttachRoof() const {
    engine::SceneObject& roof = ObjectOf(Roof);
    roof.SetPosition(roofPosition->Position());
    roof.GetComponent<engine::ParentConstraint>()->Source = roofPosition;
    roof.GetComponent<WidthVariants>()->Show(static_cast<int>(roomViews.size()));
}

core::Handle<IRoomView> SectionView::RoomByIndex(int index) const {
    return &ElementAt(roomViews, index);
}

engine::Vec3 SectionView::LowestPosition() const {
    return Object().Position() + engine::UP * (height / 2);
}

engine::Vec3 SectionView::HighestPosition() const {
    return LowestPosition() + engine::UP * (Roof ? Roof->Height() : 0);
}

void SectionView::OnFrame() {
    constexpr float OUT_OF_SIGHT = 100;
    // Beyond this the pillars hide the inside of a room, and its figures would only show where they stand in front.
    constexpr float FIGURES_OUT_OF_SIGHT = 85;
    const auto camera = engine::Camera::Main();
    for (const auto& room : roomViews) {
        // Without a camera each room counts as facing front and is shown.
        const float angle = camera ? AngleFromFront(room->Object(), camera->Object().Position()) : 0;
        if (const bool isSeen = angle < OUT_OF_SIGHT; isSeen != room->Object().IsActiveSelf()) {
            room->Object().SetActive(isSeen);
        }
        // At 90 degrees a room is still on, but its figures are already off.
        room->ShowFigures(angle < FIGURES_OUT_OF_SIGHT);
    }
}

void SectionView::OnTurn(int direction, bool turnCamera) {
    const float angle = turnAngle * static_cast<float>(direction);
    // Read once, when the turn is queued, so that its times and its effects agree even if the
    // hero's state changes before it plays. A turn lasts 0.1 + 0.5 + 0.1 = 0.7 seconds with a
    // living hero and 0.2 otherwise.
    const bool isHeroAlive = IsHeroAlive();
    const float scaleTime = isHeroAlive ? 0.1F : 0.05F;
    const float rotateTime = isHeroAlive ? 0.5F : 0.1F;
    const auto turn = engine::Sequence(this)
                          .Append(engine::tween::Scale(Object(), TURN_SCALE_RATIO, scaleTime))
                          .Append(engine::tween::RotateAboutLocalAxes(Object(), {0, angle, 0}, rotateTime))
                          .Append(engine::tween::Scale(Object(), 1.0F, scaleTime));

    code::TweenAnimationProvider item(turn, "section turn");
    if (isHeroAlive) {
        // Particles, sound and camera start with the turn itself, not when it is queued. The input
        // context is tested in here because it may have changed by then.
        item.StartAction = [this, turnCamera, angle, duration = turn.Duration()] {
            turnParticles->Play();
            soundController->PlaySectionTurnSound();
            if (turnCamera && gameContext->RaidUserInputContext) {
                gameContext->RaidUserInputContext->Camera->AnimateCameraTurn(angle, duration);
            }
        };
    }
    animationSequencer->EnqueueAnimation(std::move(item));
}

void SectionView::OnCollapse() {
    constexpr float DURATION = 0.25F;
    GetEngine().Scenes.InstantiateNow(collapseEffect, *Object().Parent())->SetPosition(Object().Position());
    soundController->PlayCollapseSound();
    // The floor shrinks about its centre, so lowering it by half its height over the same time
    // keeps its foot in place. The two durations must stay equal.
    Sink(height / 2, DURATION);
    engine::tween::Scale(Object(), engine::tween::Axis::Y, 0, DURATION)
        .OnComplete([this] { Object().SetActive(false); })
        .Play();
}

void SectionView::OnMoveDown() {
    Sink(height, 0.5F);
}

void SectionView::Sink(float depth, float duration) {
    // Counts from the level aimed at, not the one reached: two sinks of 4 from 12 end at 4, even
    // if the second begins while the first is under way. The old tween is killed so that two do
    // not drive the same axis.
    restingLevel -= depth;
    sinking.Kill();
    sinking = engine::tween::LocalMove(Object(), engine::tween::Axis::Y, restingLevel, duration).Play();
}

void SectionView::OnReturnToOrigin(bool needsExpand) {
    constexpr float DURATION = 0.01F;
    // Takes effect at once, though the move itself waits in the queue.
    restingLevel = initialPosition.y;
    const auto restore = engine::Sequence(this).Append(engine::tween::LocalMove(Object(), initialPosition, DURATION));
    // Undoes the flattening of OnCollapse; a floor that has only sunk does not need it.
    if (needsExpand) {
        restore.Join(engine::tween::Scale(Object(), engine::tween::Axis::Y, 1, DURATION));
    }
    auto name = fmt::format("Section {} returns to origin, needs expand = {}", Name(), needsExpand ? "True" : "False");
    animationSequencer->EnqueueAnimation(code::TweenAnimationProvider(restore, std::move(name), [this] {
        // A sink still running would pull the floor away from its origin again, and a collapsed
        // floor has been switched off.
        sinking.Kill();
        Object().SetActive(true);
    }));
}

} // namespace tarnwick::vyk
