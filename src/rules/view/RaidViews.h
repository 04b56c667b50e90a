#pragma once

#include "rules/view/ICameraView.h"
#include "rules/view/IView.h"

#include <vector>

// What the raid scene shows. An operation whose name starts with "On" presents the model hook of that name; a signal
// reports a gesture or a finished animation.

namespace tarnwick::vyk {

/// A room, which stands inside its section's view.
class IRoomView : public virtual IView {
public:
    using IView::Init;
    virtual void Init(code::SimpleLocator& locator, int indexInTowerPath) = 0;

    virtual void OnHeroEnters() = 0;
    virtual void OnHeroLeft() = 0;
    virtual void OnShowBlock() = 0;
};

/// One of the pieces that a tower is stacked from.
class ITowerLevelView {
public:
    virtual ~ITowerLevelView() = default;

    virtual float Height() const = 0;
};

/// A floor with its ring of rooms.
class ISectionView : public virtual IView, public ITowerLevelView {
public:
    virtual core::Handle<IRoomView> RoomByIndex(int index) const = 0;

    virtual void OnTurn(int direction, bool turnCamera) = 0;
    virtual void OnCollapse() = 0;
    virtual void OnMoveDown() = 0;
    virtual void OnReturnToOrigin(bool needsExpand) = 0;
    virtual void OnHeroEnters() = 0;
    virtual void OnHeroLeaves() = 0;

    /// The player drops the hero into this section.
    core::Signal<> HeroDropIn;
    /// The player turns it: the direction, and whether the camera turns too.
    core::Signal<int, bool> Turn;

    /// Only the top section has one.
    core::Handle<ITowerLevelView> Roof;
};

/// A tower.
class ITowerView : public virtual IView {
public:
    using IView::Init;
    virtual void Init(code::SimpleLocator& locator, bool showFireplace) = 0;

    virtual void OnHide() = 0;
    virtual void OnShow() = 0;

    core::Signal<> Hide;
    core::Signal<> Show;

    /// From the bottom up.
    std::vector<core::Handle<ISectionView>> SectionViews;
};

/// The row of towers.
class IRaidView : public virtual IView {
public:
    using IView::Init;
    virtual void Init(code::SimpleLocator& locator, int towersCount) = 0;

    virtual core::Handle<ITowerView> CurrentTower() const = 0;
    virtual bool NeedsFlyover() const = 0;
    virtual void OnHeroMoveToTower(int towerIndex) = 0;

    std::vector<core::Handle<ITowerView>> TowerViews;
};

/// A figure with its number.
class IActorView : public virtual IView {
public:
    using IView::Init;
    virtual void Init(code::SimpleLocator& locator, int hp) = 0;

    virtual void OnAttack() = 0;
    virtual void OnAttackImmediately() = 0;
    virtual void OnDefeat() = 0;
    virtual void OnShowBlock() = 0;
    virtual void OnReset() = 0;

    /// The defeat has been shown.
    core::Signal<> Defeated;
};

/// The hero. It derives virtually, so that his view can build on the class of the other actors' views.
class IHeroView : public virtual IActorView {
public:
    virtual void OnMoveToTower(core::Handle<ITowerView> tower) = 0;
    virtual void OnTowerComplete() = 0;
    virtual void OnDropInRoom(core::Handle<IRoomView> room) = 0;
    virtual void OnUpdateHP(int oldHeroHp, int newHeroHp, bool inFight) = 0;
    virtual void OnPickup() = 0;

    core::Signal<core::Handle<IRoomView>> EntersRoom;
    core::Signal<core::Handle<IRoomView>> LeavesRoom;
    core::Signal<core::Handle<ISectionView>> EntersSection;
    core::Signal<core::Handle<ISectionView>> LeavesSection;
    core::Signal<core::Handle<ITowerView>> MoveToTower;
    core::Signal<core::Handle<ITowerView>> ReachedTower;
};

/// The raid's camera. Angles are in degrees and durations in seconds.
class IRaidCameraView : public virtual ICameraView {
public:
    virtual float TurnAngle() const = 0;
    virtual void MoveCameraByScreenDelta(float xDelta, float yDelta) = 0;
    virtual void AnimateCameraTurn(float angle, float duration) = 0;
    virtual void AnimateHeroAttack() = 0;

    /// Carries the tower's index.
    core::Signal<int> FocusOnTower;
    core::Signal<> BeginFlyover;
    /// Carries x and y.
    core::Signal<float, float> MoveByScreenDelta;
    /// Carries the angle and the duration.
    core::Signal<float, float> AnimateTurn;
};

} // namespace tarnwick::vyk
