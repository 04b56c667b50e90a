#pragma once

#include "core/Time.h"
#include "rules/item/GameItem.h"
#include "rules/view/ICameraView.h"
#include "rules/view/IViewFactory.h"
#include "rules/worldmap/WorldMapAreaState.h"

namespace tarnwick::vyk {

struct HeroType;
struct WorldMapAreaType;
class HeroTypeModel;
class WorldMapAreaModel;
class WorldMapHeroModel;
class WorldMapModel;

/// Shows one area, and reports what the player asks of it.
class IWorldMapAreaView : public virtual IView {
public:
    using IView::Init;
    virtual void Init(code::SimpleLocator& locator, WorldMapAreaState state, bool isPossibleToFarm, bool isFarmed,
                      core::TimeSpan farmTimeLeft) = 0;

    virtual const WorldMapAreaType* AreaType() const = 0;

    virtual void OnHeroEnters() = 0;
    virtual void OnHeroLeft() = 0;
    virtual void OnReveal() = 0;
    virtual void OnExplore() = 0;
    virtual void OnConquer() = 0;
    virtual void OnUpgrade() = 0;
    /// After a conquest, also of an area that yields nothing, and whenever a harvest is due again.
    virtual void OnReadyToFarm(bool isPossibleToFarm) = 0;
    virtual void OnFarm(const ItemCollection& farmLoot, core::TimeSpan farmDelay) = 0;
    virtual void OnFarmTimerChange(core::TimeSpan timeLeft) = 0;

    core::Signal<> Select;
    core::Signal<> Farm;
    core::Signal<> ExtraFarm;
};

/// Shows the map, which holds a view for each type of area.
class IWorldMapView : public virtual IView {
public:
    using AreaViews = core::OrderedMap<const WorldMapAreaType*, core::Handle<IWorldMapAreaView>>;

    virtual const AreaViews& AreasByType() const = 0;
};

/// The camera over the map. Its actions carry x, y and z in world space.
class IWorldMapCameraView : public virtual ICameraView {
public:
    /// How long the camera takes to reach a position that it is asked to move to, unless it travels with the hero.
    static constexpr float GLIDE_SECONDS = 0.5F;

    /// Whether it is still on its way to the last position that it was asked to move to.
    virtual bool IsGliding() const = 0;

    core::Signal<float, float, float> MoveByWorldDelta;
    core::Signal<float, float, float> MoveToPosition;
};

/// Shows the hero on the map.
class IWorldMapHeroView : public virtual IView {
public:
    using IView::Init;
    virtual void Init(code::SimpleLocator& locator, const HeroType* heroType) = 0;

    virtual void OnEntersArea(core::Handle<IWorldMapAreaView> area) = 0;
    virtual void OnChangeHeroType(const HeroType* heroType) = 0;
    /// Whether a hop into an area waits in the queue, not yet begun: HopStarts is still to come.
    virtual bool HasHopAhead() const = 0;

    core::Signal<core::Handle<IWorldMapAreaView>> EntersArea;
    /// Raised as a hop begins, with the seconds that it takes.
    core::Signal<float> HopStarts;
};

/// Shows one choice of the hero-type selector.
class IHeroTypeView : public virtual IView {
public:
    using IView::Init;
    virtual void Init(code::SimpleLocator& locator, const GameItem* heroTypeGameItem, bool isHeroTypeSelected,
                      bool isHeroTypeAvailable) = 0;

    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
    virtual void OnAcquire(const GameItem* heroTypeGameItem) = 0;

    core::Signal<> Select;
};

using IWorldMapViewFactory = IViewFactory<IWorldMapView, WorldMapModel>;
using IWorldMapAreaViewFactory = IViewFactory<IWorldMapAreaView, WorldMapAreaModel>;
using IWorldMapHeroViewFactory = IViewFactory<IWorldMapHeroView, WorldMapHeroModel>;
using IHeroTypeViewFactory = IViewFactory<IHeroTypeView, HeroTypeModel>;

} // namespace tarnwick::vyk
