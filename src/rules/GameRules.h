#pragma once

#include "framework/locator/SimpleLocator.h"
#include "framework/timedevent/TimedEventSettings.h"

#include <memory>
#include <vector>

namespace tarnwick::vyk {

struct GameItem;
class GameItemService;
struct HeroType;
class IEnergyManagementStrategy;
struct ShopProduct;
struct WorldMapAreaType;

/// The authored data that the rules are built around; it must outlive them. The two pointers are required.
struct GameRulesSettings {
    std::vector<GameItem*> GameItems;
    std::vector<WorldMapAreaType*> AreaTypes;
    std::vector<HeroType*> HeroTypes;
    std::vector<ShopProduct*> ShopProducts;
    vyk::GameItemService* GameItemService = nullptr;
    const IEnergyManagementStrategy* EnergyManagementStrategy = nullptr;
    code::TimedEventSettings DefaultEnergyRestorePeriod;
    code::TimedEventSettings EnergyForAdsRestorePeriod;
    int MaxPlayerEnergy = 0;
};

/// Owns the game context and every factory and service of the rules, and registers each under its own class: the
/// context and the services in the application's locator, the factories in the two locators below.
///
/// The application adds an IGameContextSaveLoadService, an II18nService and an IAudioService, calls
/// GameContextService::InitGameContext, and then sets the clock of the TimedEventService.
class GameRules {
public:
    /// Throws for an id that is used twice, and for a bad product id.
    GameRules(code::SimpleLocator& appLocator, const GameRulesSettings& settings);
    GameRules(const GameRules&) = delete;
    GameRules& operator=(const GameRules&) = delete;
    ~GameRules();

    code::SimpleLocator EntityFactoryLocator;
    code::SimpleLocator ModelFactoryLocator;

private:
    template <class T, class... Arguments> T& Make(Arguments&... arguments);
    template <class T, class... Arguments> T& Add(code::SimpleLocator& locator, Arguments&... arguments);
    template <class Models, class Entities> void AddModelFactory();
    template <class Service> void AddModelService(code::SimpleLocator& appLocator);

    void AddEntityFactories(const GameRulesSettings& settings);
    void AddModelFactories();
    void AddServices(code::SimpleLocator& appLocator, const GameRulesSettings& settings);

    std::vector<std::unique_ptr<core::Owner>> parts;
};

} // namespace tarnwick::vyk
