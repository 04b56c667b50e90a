#pragma once

#include "engine/assets/AssetReferences.h"
#include "engine/scene/Component.h"
#include "framework/locator/SimpleLocator.h"
#include "framework/pair/Pair.h"
#include "rules/view/RaidViewFactories.h"
#include "rules/view/WorldMapViews.h"

namespace tarnwick::vyk {

/// A component of the boot scene that makes views from templates. It neither places a view nor keeps it.
class BaseViewFactory : public engine::Component {
public:
    /// Takes the application's locator, and registers this factory there under its interface.
    virtual void Init(code::SimpleLocator& appLocator) = 0;

protected:
    core::Handle<code::SimpleLocator> locator;
};

/// The factory of one kind of view.
template <class View, class Model> class ViewFactoryOf : public BaseViewFactory, public IViewFactory<View, Model> {
public:
    void Init(code::SimpleLocator& appLocator) final {
        locator = &appLocator;
        appLocator.Add<IViewFactory<View, Model>>(this);
    }
};

/// Rows of an area type and what its raids are built from.
template <class T> using ByAreaType = std::vector<code::Pair<const WorldMapAreaType*, T>>;

/// Takes the template of the raid generation settings of the area that is raided.
class RaidViewFactory : public ViewFactoryOf<IRaidView, RaidModel> {
public:
    core::Task<core::Handle<IRaidView>> LoadView(core::Handle<RaidModel> model) override;
};

/// Takes the template for the type of the map's current area.
class TowerViewFactory : public ViewFactoryOf<ITowerView, TowerModel> {
public:
    void Fields(core::FieldTable& fields) override;
    core::Task<core::Handle<ITowerView>> LoadView(core::Handle<TowerModel> model) override;

    const engine::TemplateAddress& GetTowerTemplateForAreaType(const WorldMapAreaType* areaType) const;

private:
    engine::TemplateAddress defaultTowerTemplate;
    ByAreaType<engine::TemplateAddress> towerTemplatesByAreaType;
};

/// The templates of a tower's floors in one style.
struct SectionViewSet {
    void Fields(core::FieldTable& fields);

    /// The first is for a section of one room, the second for two, and so on.
    std::vector<engine::TemplateAddress> sectionTemplates;
    engine::TemplateAddress roofTemplate;
};

/// Takes the set for the type of the map's current area, and gives the top section a roof.
class SectionViewFactory : public ViewFactoryOf<ISectionView, SectionModel> {
public:
    void Fields(core::FieldTable& fields) override;
    core::Task<core::Handle<ISectionView>> LoadView(core::Handle<SectionModel> model) override;

    const SectionViewSet& GetSectionViewSetForAreaType(const WorldMapAreaType* areaType) const;

private:
    SectionViewSet defaultSectionViewSet;
    ByAreaType<SectionViewSet> sectionTemplatesByAreaType;
};

/// Takes the template of the actor's type.
class ActorViewFactory : public ViewFactoryOf<IActorView, ActorModel> {
public:
    core::Task<core::Handle<IActorView>> LoadView(core::Handle<ActorModel> model) override;
};

/// Takes the raid template of the hero type that the raid is played with.
class HeroViewFactory : public ViewFactoryOf<IHeroView, HeroModel> {
public:
    core::Task<core::Handle<IHeroView>> LoadView(core::Handle<HeroModel> model) override;
};

/// Makes the choices of the hero-type selector, all from one template.
class HeroTypeViewFactory : public ViewFactoryOf<IHeroTypeView, HeroTypeModel> {
public:
    void Fields(core::FieldTable& fields) override { fields("heroTypeTemplate", heroTypeTemplate); }
    core::Task<core::Handle<IHeroTypeView>> LoadView(core::Handle<HeroTypeModel> model) override;

private:
    engine::TemplateAddress heroTypeTemplate;
};

/// Takes the map's template from the application's settings.
class WorldMapViewFactory : public ViewFactoryOf<IWorldMapView, WorldMapModel> {
public:
    core::Task<core::Handle<IWorldMapView>> LoadView(core::Handle<WorldMapModel> model) override;
};

/// Makes the figure that stands on the map.
class WorldMapHeroViewFactory : public ViewFactoryOf<IWorldMapHeroView, WorldMapHeroModel> {
public:
    void Fields(core::FieldTable& fields) override { fields("worldMapHeroTemplate", worldMapHeroTemplate); }
    core::Task<core::Handle<IWorldMapHeroView>> LoadView(core::Handle<WorldMapHeroModel> model) override;

private:
    engine::TemplateAddress worldMapHeroTemplate;
};

/// Refuses: the views of the areas come inside the map's template.
class WorldMapAreaViewFactory : public ViewFactoryOf<IWorldMapAreaView, WorldMapAreaModel> {
public:
    core::Task<core::Handle<IWorldMapAreaView>> LoadView(core::Handle<WorldMapAreaModel> /*model*/) override {
        throw core::NotImplementedError();
    }
};

} // namespace tarnwick::vyk
