/*
 * Builds the rules from the bottom up: the game context, the entity factories, the model factories
 * that wrap them, and last the services that work on the models. Each stage takes what it needs
 * from the locator that an earlier stage has filled, so the order of the calls in the constructor
 * must stand. Whatever is made here is kept in one list for the life of this object, while the
 * locators hold plain pointers to it.
 */
#include "rules/GameRules.h"

#include "framework/timedevent/TimedEventService.h"
#include "rules/actor/ActorService.h"
#include "rules/actor/HeroService.h"
#include "rules/item/GameItemFactory.h"
#include "rules/item/GameItemService.h"
#include "rules/player/EnergyManagementService.h"
#include "rules/player/HeroTypeService.h"
#include "rules/player/PlayerProfileService.h"
#include "rules/player/TutorialService.h"
#include "rules/raid/BattleService.h"
#include "rules/raid/LootService.h"
#include "rules/raid/RaidService.h"
#include "rules/room/RoomService.h"
#include "rules/save/GameContextService.h"
#include "rules/section/SectionService.h"
#include "rules/shop/ShopService.h"
#include "rules/tower/TowerService.h"
#include "rules/worldmap/WorldMapAreaService.h"
#include "rules/worldmap/WorldMapHeroService.h"
#include "rules/worldmap/WorldMapService.h"

namespace tarnwick::vyk {

// The application's locator ends up with pointers to parts that this object owns, so they must not
// be used through it once this object is gone.
GameRules::GameRules(code::SimpleLocator& appLocator, const GameRulesSettings& settings) {
    Add<GameContextService>(appLocator, appLocator).CreateGameContext();
    AddEntityFactories(settings);
    AddModelFactories();
    AddServices(appLocator, settings);
}

GameRules::~GameRules() = default;

// Arguments are taken and passed on as lvalues, so a part can keep a reference to a locator or
// factory that it is given; an ordinary temporary does not bind. The list stores each part as a
// core::Owner, hence the cast back to its own type. Parts live on the heap, so the returned
// reference holds when the list grows.
template <class T, class... Arguments> T& GameRules::Make(Arguments&... arguments) {
    return static_cast<T&>(*parts.emplace_back(std::make_unique<T>(arguments...)));
}

// Registers a part only once it is built, so its constructor cannot find it in the locator. The
// reference lets the caller finish the set-up, as with Store or the energy maximum.
template <class T, class... Arguments> T& GameRules::Add(code::SimpleLocator& locator, Arguments&... arguments) {
    T& part = Make<T>(arguments...);
    locator.Add<T>(&part);
    return part;
}

// The entity factory is looked up and dereferenced at once, so it must have been added before.
template <class Models, class Entities> void GameRules::AddModelFactory() {
    Add<Models>(ModelFactoryLocator, *EntityFactoryLocator.Get<Entities>(), ModelFactoryLocator);
}

// The type of the service's own ModelFactory member settles which factory it is given, so a new
// service needs no second type here. The expression is only inspected by decltype, and no service
// is made for it.
template <class Service> void GameRules::AddModelService(code::SimpleLocator& appLocator) {
    using Models = std::remove_reference_t<decltype(*std::declval<Service>().ModelFactory)>;
    Add<Service>(appLocator, *ModelFactoryLocator.Get<Models>(), appLocator);
}

// Four kinds get their authored data here, through Store: game items, hero types, area types and
// shop products.
void GameRules::AddEntityFactories(const GameRulesSettings& settings) {
    auto& locator = EntityFactoryLocator;
    Add<ActorFactory>(locator, locator);
    Add<GameItemFactory>(locator, locator).Store(settings.GameItems);
    Add<HeroTypeFactory>(locator, locator).Store(settings.HeroTypes);
    Add<PlayerProfileFactory>(locator, locator);
    Add<RaidFactory>(locator, locator);
    Add<RoomFactory>(locator, locator);
    Add<SectionFactory>(locator, locator);
    Add<TowerFactory>(locator, locator);
    Add<WorldMapAreaFactory>(locator, locator);
    Add<WorldMapAreaTypeFactory>(locator, locator).Store(settings.AreaTypes);
    Add<WorldMapFactory>(locator, locator);
    Add<WorldMapHeroFactory>(locator, locator);
    Add<code::TimedEventFactory>(locator, locator);
    Add<ShopProductFactory>(locator, locator).Store(settings.ShopProducts);
}

// Game items, area types and shop products have no model factory; the shop service is given its
// entity factory directly.
void GameRules::AddModelFactories() {
    AddModelFactory<ActorModelFactory, ActorFactory>();
    AddModelFactory<HeroModelFactory, ActorFactory>();
    AddModelFactory<HeroTypeModelFactory, HeroTypeFactory>();
    AddModelFactory<PlayerProfileModelFactory, PlayerProfileFactory>();
    AddModelFactory<RaidModelFactory, RaidFactory>();
    AddModelFactory<RoomModelFactory, RoomFactory>();
    AddModelFactory<SectionModelFactory, SectionFactory>();
    AddModelFactory<TowerModelFactory, TowerFactory>();
    AddModelFactory<WorldMapAreaModelFactory, WorldMapAreaFactory>();
    AddModelFactory<WorldMapModelFactory, WorldMapFactory>();
    AddModelFactory<WorldMapHeroModelFactory, WorldMapHeroFactory>();
    AddModelFactory<code::TimedEventModelFactory, code::TimedEventFactory>();
}

// Services receive the application's locator and can look each other up when called, as
// HeroService does with ActorService in ResetHero. Neither then needs the other in its
// constructor.
void GameRules::AddServices(code::SimpleLocator& appLocator, const GameRulesSettings& settings) {
    AddModelService<ActorService>(appLocator);
    Add<BattleService>(appLocator, appLocator);
    AddModelService<HeroService>(appLocator);
    AddModelService<HeroTypeService>(appLocator);
    AddModelService<PlayerProfileService>(appLocator);
    AddModelService<RaidService>(appLocator);
    AddModelService<RoomService>(appLocator);
    AddModelService<SectionService>(appLocator);
    AddModelService<TowerService>(appLocator);
    AddModelService<WorldMapAreaService>(appLocator);
    AddModelService<WorldMapService>(appLocator);
    AddModelService<WorldMapHeroService>(appLocator);
    AddModelService<code::TimedEventService>(appLocator);
    Add<LootService>(appLocator, appLocator);
    Add<TutorialService>(appLocator, appLocator);

    auto& energy =
        Add<EnergyManagementService>(appLocator, appLocator, core::Require(settings.EnergyManagementStrategy),
                                     settings.DefaultEnergyRestorePeriod, settings.EnergyForAdsRestorePeriod);
    energy.MaxPlayerEnergyAmount = settings.MaxPlayerEnergy;

    Add<ShopService>(appLocator, appLocator, *EntityFactoryLocator.Get<ShopProductFactory>());

    // The one service that is not made here. It comes with the settings, so it is registered
    // without being owned, and has to live as long as the locator is used.
    appLocator.Add<GameItemService>(&core::Require(settings.GameItemService));
}

} // namespace tarnwick::vyk
