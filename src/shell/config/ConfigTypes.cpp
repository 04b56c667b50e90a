/*
 * Registers the asset classes with the engine and runs the checks that need the whole catalog
 * rather than a single asset. CheckGameData is the full check: it takes the problems with storages
 * and prices, adds those with looks, then sorts them and removes repeats. CheckStoragesAndPrices
 * can also be called alone, without the looks. The checks follow references without testing them,
 * so the assets must have passed their own Validate first.
 */
#include "shell/config/ConfigTypes.h"

#include "engine/Types.h"
#include "engine/assets/DataCatalog.h"
#include "shell/config/ActorAssets.h"
#include "shell/config/ApplicationSettingsSO.h"
#include "shell/config/RaidAssets.h"
#include "shell/config/StoryAssets.h"
#include "shell/config/StrategyAssets.h"
#include "shell/config/TowerRuleAssets.h"
#include "shell/config/VYKAdSettingsSO.h"

namespace tarnwick::vyk {

namespace {

/// A save that names an entity which its storage lacks would be refused at the next start.
template <class Asset, class Storage>
void CheckAllStored(AssetChecks& check, const engine::DataCatalog& catalog, const Storage& storage) {
    // The search goes from the catalog to the storage and compares addresses, so an asset that was
    // loaded but never listed is found.
    for (const Asset* asset : catalog.All<Asset>()) {
        check.That(std::ranges::count(storage.ItemsList, asset) > 0, asset->AssetName + ":",
                   "is missing from " + storage.AssetName);
    }
}

void CheckPricesInGold(AssetChecks& check, const engine::DataCatalog& catalog, const GameItem* gold) {
    for (const auto* product : catalog.All<ShopProductSO>()) {
        const auto& price = product->Price;
        // Energy for an ad is neither bought nor paid out in items.
        const bool isItemPriced = !product->IsInAppProduct && !(price.empty() && product->Items.empty());
        // The projection compares each row's item with the gold; the amount in that row plays no
        // part.
        check.That(!isItemPriced || std::ranges::count(price, gold, &ItemTable::value_type::k) > 0,
                   product->AssetName + ": price", "has no gold");
    }
}

void CheckLooks(AssetChecks& check, const engine::DataCatalog& catalog) {
    for (const auto* actor : catalog.All<ActorTypeSO>()) {
        // Lines from many assets end up in one list, so the asset's name goes in front of the
        // field: "X: icon is not set".
        check.IsSet(actor->AssetName + ": icon", actor->Icon);
        check.IsSet(actor->AssetName + ": viewTemplate", actor->ViewTemplate);
    }
    for (const auto* hero : catalog.All<HeroTypeSO>()) {
        check.IsSet(hero->AssetName + ": raidTemplate", hero->raidTemplate.name);
    }
    for (const auto* area : catalog.All<WorldMapAreaTypeSettingsSO>()) {
        const IRaidGenerationSettings& raids = *area->RaidGenerationSettings;
        // MissingScenes passes over empty scene names, so they are reported here.
        check.IsSet(raids.Name + ": raidSceneName", raids.RaidSceneName);
        check.IsSet(raids.Name + ": viewTemplate", raids.ViewTemplate);
    }
    for (const auto* settings : catalog.All<ApplicationSettingsSO>()) {
        check.IsSet(settings->AssetName + ": worldMapTemplate", settings->worldMapTemplate.name);
    }
}

} // namespace

// Classes are not discovered here, so a new asset class has to be added to one of these lists by
// hand.
void RegisterConfigTypes(engine::Types& types) {
    auto& assets = types.assets;
    assets.Add<ApplicationSettingsSO, VYKAdSettingsSO, PlayerProfileSO, HeroTypeSO, HeroTypeStorageSO>();
    assets.Add<TicketsEnergyManagementStrategySO, StaminaEnergyManagementStrategySO, LivesEnergyManagementStrategySO>();
    assets.Add<GameItemSO, GameItemStorageSO, GameItemServiceSO, GameItemModifierSO,
               MultiplyGameItemModifierOperationSO>();
    assets.Add<WorldMapSO, WorldMapAreaSO, WorldMapAreaTypeSO, WorldMapAreaTypeSettingsSO, WorldMapAreaTypeStorageSO>();
    assets.Add<ShopProductSO, ShopProductStorageSO, StorySO, StoryStepSO, StoryActorSO>();

    assets.Add<ActorTypeSO, SimpleAddOperationSO, SimpleSubtractOperationSO, SimpleMultiplyOperationSO,
               SimpleDivideOperationSO, AddIfLessOperationSO, AddIfEqualOperationSO, PassIfEqualOperationSO>();
    assets
        .Add<RandomActorHPGenerationStrategySO, SubtractActorHPGenerationStrategySO, DivideActorHPGenerationStrategySO,
             AddIfLessActorHPGenerationStrategySO, AddIfEqualActorHPGenerationStrategySO>();

    assets.Add<RandomRaidGenerationSettingsSO, SeededRaidGenerationSettingsSO, SequentialRaidGenerationSettingsSO,
               PredefinedRaidGenerationSettingsSO>();
    assets.Add<TowerGenerationRuleSO, BaseTowerGenerationSettingsSO, HeroHPThresholdTowerGenerationSettingsSO,
               RoomGenerationSettingsSO, ActorGenerationSettingsSO, BaseHeroGenerationSettingsSO,
               MinMaxHPHeroGenerationSettingsSO, PredefinedHeroGenerationSettingsSO>();
    assets.Add<SimpleClearAllRoomsTowerGenerationStrategySO, HeroHPThresholdTowerGenerationStrategySO,
               SimpleRoomGenerationStrategySO, HeroHPThresholdRoomGenerationStrategySO,
               SimpleRandomActorGenerationStrategySO, SimpleActorHPRoundingStrategySO>();
    assets.Add<KeepHeroHPStrategySO, RandomHeroHPStrategySO, ResetHeroHPStrategySO,
               PredefinedHPHeroGenerationStrategySO>();
}

std::vector<std::string> CheckStoragesAndPrices(const engine::DataCatalog& catalog) {
    std::vector<std::string> problems;
    AssetChecks check(problems);
    // Each settings asset is checked against its own storages, so an item listed for one kind of
    // build but not for the other is still reported.
    for (const auto* settings : catalog.All<ApplicationSettingsSO>()) {
        CheckAllStored<GameItemSO>(check, catalog, *settings->gameItemStorage);
        CheckAllStored<HeroTypeSO>(check, catalog, *settings->heroTypeStorage);
        CheckAllStored<WorldMapAreaTypeSO>(check, catalog, *settings->worldMapAreaTypeStorage);
    }
    // With several item services, a product priced in items needs the gold of each of them.
    for (const auto* items : catalog.All<GameItemServiceSO>()) {
        CheckPricesInGold(check, catalog, items->Gold);
    }
    return problems;
}

std::vector<std::string> CheckGameData(const engine::DataCatalog& catalog) {
    std::vector<std::string> problems = CheckStoragesAndPrices(catalog);
    // Built on the list that already holds the storage and price problems, so the looks are added
    // after them.
    AssetChecks check(problems);
    CheckLooks(check, catalog);

    // Assets are shared, so one problem can be met more than once.
    std::ranges::sort(problems);
    // std::unique drops only neighbours that are equal, so it depends on the sort. Two settings
    // assets that share a storage lacking one item produce the same line twice, and one is kept.
    problems.erase(std::unique(problems.begin(), problems.end()), problems.end());
    return problems;
}

} // namespace tarnwick::vyk
