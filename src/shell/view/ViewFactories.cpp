/*
 * Turns a model into a loaded view: each LoadView picks a template, from settings, from a table
 * keyed by area type or from a field of its own, and hands its name to the shared Instantiate. The
 * result is a task, so the caller has the view only once the template is instantiated. The raid,
 * tower, section and raid hero factories read the game context through the stored locator, so Init
 * must come before their first load.
 */
#include "shell/view/ViewFactories.h"

#include "engine/Engine.h"
#include "rules/actor/ActorModel.h"
#include "rules/actor/HeroModel.h"
#include "rules/context/GameContext.h"
#include "rules/context/RaidGenerationContext.h"
#include "rules/context/WorldMapDataContext.h"
#include "rules/generation/RaidGenerationSettings.h"
#include "rules/player/HeroType.h"
#include "rules/raid/RaidModel.h"
#include "rules/section/SectionModel.h"
#include "rules/tower/TowerModel.h"
#include "shell/application/ApplicationController.h"
#include "shell/config/ApplicationSettingsSO.h"

namespace tarnwick::vyk {

namespace {

using core::Handle;
using core::Task;

/// The result is empty when the template's root has no such component.
template <class View> Task<Handle<View>> Instantiate(std::string templateName) {
    // The name comes by value and the address lives in the coroutine's frame, so both outlast the
    // wait even when the caller's string does not.
    const engine::TemplateAddress address{std::move(templateName)};
    auto load = engine::Engine::Current().Scenes.Instantiate(address);
    const Handle<engine::SceneObject> object = co_await load;
    co_return object->template GetComponent<View>();
}

// Rows are compared by the pointer of the area type, and the first match wins when a type is
// listed twice. The result refers into rows or to fallback, so both must outlive its use.
template <class T> const T& RowFor(const WorldMapAreaType* areaType, const ByAreaType<T>& rows, const T& fallback) {
    const auto row = std::ranges::find(rows, areaType, &ByAreaType<T>::value_type::k);
    return row == rows.end() ? fallback : row->v;
}

const WorldMapAreaType* CurrentAreaType(const code::SimpleLocator& locator) {
    return locator.Get<GameContext>()->WorldMapContext->CurrentArea->Entity->AreaType;
}

const RaidGenerationContext& RaidToGenerate(const code::SimpleLocator& locator) {
    return core::Require(locator.Get<GameContext>()->RaidGenerationContext.get());
}

} // namespace

Task<Handle<IRaidView>> RaidViewFactory::LoadView(Handle<RaidModel> /*model*/) {
    // The area is that of the raid to be generated, whereas towers and sections go by the map's
    // current area.
    const auto& area = SettingsOf(RaidToGenerate(*locator).RaidWorldMapArea->AreaType);
    auto load = Instantiate<IRaidView>(core::Require(area.RaidGenerationSettings).ViewTemplate);
    co_return co_await load;
}

void TowerViewFactory::Fields(core::FieldTable& fields) {
    fields("defaultTowerTemplate", defaultTowerTemplate)("towerTemplatesByAreaType", towerTemplatesByAreaType);
}

Task<Handle<ITowerView>> TowerViewFactory::LoadView(Handle<TowerModel> /*model*/) {
    auto load = Instantiate<ITowerView>(GetTowerTemplateForAreaType(CurrentAreaType(*locator)).name);
    co_return co_await load;
}

const engine::TemplateAddress& TowerViewFactory::GetTowerTemplateForAreaType(const WorldMapAreaType* areaType) const {
    return RowFor(areaType, towerTemplatesByAreaType, defaultTowerTemplate);
}

void SectionViewSet::Fields(core::FieldTable& fields) {
    fields("sectionTemplates", sectionTemplates)("roofTemplate", roofTemplate);
}

void SectionViewFactory::Fields(core::FieldTable& fields) {
    fields("defaultSectionViewSet", defaultSectionViewSet)("sectionTemplatesByAreaType", sectionTemplatesByAreaType);
}

Task<Handle<ISectionView>> SectionViewFactory::LoadView(Handle<SectionModel> model) {
    const SectionViewSet& set = GetSectionViewSetForAreaType(CurrentAreaType(*locator));
    const std::size_t rooms = model->Entity->Rooms.size();
    // Rows count from zero: in a tower of height 3 the top section has row 2, as 2 + 1 == 3.
    const bool isTop = model->Entity->Row + 1 == model->Entity->Tower->Height;
    // Zero is ruled out as well as too many, because rooms is unsigned and rooms - 1 would wrap
    // round below. With three templates, sections of one to three rooms pass.
    if (rooms == 0 || rooms > set.sectionTemplates.size()) {
        throw core::DataError(fmt::format("There is no template for a section of {} rooms", rooms));
    }

    auto load = Instantiate<ISectionView>(set.sectionTemplates[rooms - 1].name);
    const Handle<ISectionView> view = co_await load;
    // The roof is loaded after the section and attached before the view is returned, so the caller
    // gets a top section complete. The set belongs to this factory and is read again here, after a
    // wait, so the factory must outlive the load.
    if (isTop) {
        auto loadRoof = Instantiate<ITowerLevelView>(set.roofTemplate.name);
        const Handle<ITowerLevelView> roof = co_await loadRoof;
        view->Roof = roof;
    }
    co_return view;
}

const SectionViewSet& SectionViewFactory::GetSectionViewSetForAreaType(const WorldMapAreaType* areaType) const {
    return RowFor(areaType, sectionTemplatesByAreaType, defaultSectionViewSet);
}

Task<Handle<IActorView>> ActorViewFactory::LoadView(Handle<ActorModel> model) {
    auto load = Instantiate<IActorView>(core::Require(model->Entity->ActorType).ViewTemplate);
    co_return co_await load;
}

Task<Handle<IHeroView>> HeroViewFactory::LoadView(Handle<HeroModel> /*model*/) {
    // The cast gives null for a hero type of another class, so Require checks for both that and a
    // missing type.
    const auto* heroType = dynamic_cast<const HeroTypeSO*>(RaidToGenerate(*locator).HeroType);
    auto load = Instantiate<IHeroView>(core::Require(heroType).raidTemplate.name);
    co_return co_await load;
}

Task<Handle<IHeroTypeView>> HeroTypeViewFactory::LoadView(Handle<HeroTypeModel> /*model*/) {
    // Passes on the task of Instantiate without being a coroutine itself, which works because the
    // name is copied into that call.
    return Instantiate<IHeroTypeView>(heroTypeTemplate.name);
}

Task<Handle<IWorldMapView>> WorldMapViewFactory::LoadView(Handle<WorldMapModel> /*model*/) {
    return Instantiate<IWorldMapView>(ApplicationController::Instance().AppSettings().worldMapTemplate.name);
}

Task<Handle<IWorldMapHeroView>> WorldMapHeroViewFactory::LoadView(Handle<WorldMapHeroModel> /*model*/) {
    return Instantiate<IWorldMapHeroView>(worldMapHeroTemplate.name);
}

} // namespace tarnwick::vyk
