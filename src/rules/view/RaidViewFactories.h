/*
 * Pairs each raid model with the view interface that a factory loads for it. The models are named
 * by forward declaration alone, so a file that includes this gets no model headers.
 */
#pragma once

#include "rules/view/IViewFactory.h"
#include "rules/view/RaidViews.h"

namespace tarnwick::vyk {

class ActorModel;
class HeroModel;
class RaidModel;
class RoomModel;
class SectionModel;
class TowerModel;

using IActorViewFactory = IViewFactory<IActorView, ActorModel>;
using IHeroViewFactory = IViewFactory<IHeroView, HeroModel>;
using IRoomViewFactory = IViewFactory<IRoomView, RoomModel>;
using ISectionViewFactory = IViewFactory<ISectionView, SectionModel>;
using ITowerViewFactory = IViewFactory<ITowerView, TowerModel>;
using IRaidViewFactory = IViewFactory<IRaidView, RaidModel>;

} // namespace tarnwick::vyk
