/*
 * Loads the root settings, checks them, and hands the part that the rules need to GameRules.
 * Fields fills the members, Validate then tests them, and RulesSettings relies on the references
 * that Validate requires. Problems are collected as lines of text, so one pass can report several
 * of them.
 */
#include "shell/config/ApplicationSettingsSO.h"

#include "framework/audio/AudioSettingsSO.h"
#include "framework/i18n/I18nDatabaseSO.h"
#include "framework/timedevent/TimedEventFactory.h"
#include "rules/item/ItemAmount.h"
#include "rules/player/EnergyManagementStrategies.h"
#include "shell/config/DataBounds.h"
#include "shell/config/VYKAdSettingsSO.h"

namespace tarnwick::vyk {

// Validate reports problems under these same strings, so a key that is renamed here has to be
// renamed there too.
void ApplicationSettingsSO::Fields(core::FieldTable& fields) {
    fields("showDebugPanel", showDebugPanel)("worldMap", worldMap)("worldMapTemplate", worldMapTemplate);
    fields("playerProfile", playerProfile)("initialHeroType", initialHeroType);
    fields("saveDataEncrypted", saveDataEncrypted)("encryptionKey", encryptionKey);
    fields("saveAndLoadAsText", saveAndLoadAsText)("saveFileName", saveFileName)("saveFileVersion", saveFileVersion);
    fields("gameItemStorage", gameItemStorage)("worldMapAreaTypeStorage", worldMapAreaTypeStorage);
    fields("heroTypeStorage", heroTypeStorage)("standardShopProductStorage", standardShopProductStorage);
    fields("energyManagementStrategy", energyManagementStrategy)("maxPlayerEnergy", maxPlayerEnergy);
    fields("defaultEnergyRestorePeriod", defaultEnergyRestorePeriod);
    fields("energyForAdsRestorePeriod", energyForAdsRestorePeriod);
    fields("adSettings", adSettings)("audioSettings", audioSettings)("i18NDatabase", i18NDatabase);
    fields("debugDefaultLocale", debugDefaultLocale)("showRoomIndexes", showRoomIndexes)("timeScale", timeScale);
}

void ApplicationSettingsSO::Validate(std::vector<std::string>& problems) const {
    const std::size_t keyBytes = encryptionKey.size();
    // An empty key passes only while saveDataEncrypted is off. A key of 20 bytes is reported even
    // then, so turning encryption on later cannot bring up a key of the wrong length.
    const bool keyFits = keyBytes == 16 || keyBytes == 24 || keyBytes == 32;
    // The restore period is tested together with the maximum: with a maxPlayerEnergy of 30, the
    // timer must be loadable for 30 periods. The clamp keeps that count usable when the maximum
    // itself is out of bounds, so 0 is reported by Within and the period is still tested, for 1
    // period. Only the default period must also be above zero. A timeScale that is not a number
    // fails both comparisons and is reported. An unset worldMapTemplate is left to CheckLooks.
    AssetChecks(problems)
        .IsSet("worldMap", worldMap)
        .IsSet("playerProfile", playerProfile)
        .IsSet("initialHeroType", initialHeroType)
        .That(keyFits || (keyBytes == 0 && !saveDataEncrypted), "encryptionKey", "must be 16, 24 or 32 bytes long")
        .IsSet("saveFileName", saveFileName)
        .IsSet("gameItemStorage", gameItemStorage)
        .IsSet("worldMapAreaTypeStorage", worldMapAreaTypeStorage)
        .IsSet("heroTypeStorage", heroTypeStorage)
        .IsSet("standardShopProductStorage", standardShopProductStorage)
        .IsSet("energyManagementStrategy", energyManagementStrategy)
        // Energy comes back one point a period, on a timer of up to the whole maximum.
        .Within("maxPlayerEnergy", maxPlayerEnergy, 1, std::min<long long>(LARGEST_AMOUNT, code::MOST_TIMER_PERIODS))
        .That(code::IsLoadableTimer(defaultEnergyRestorePeriod,
                                    std::clamp<std::int64_t>(maxPlayerEnergy, 1, code::MOST_TIMER_PERIODS)) &&
                  defaultEnergyRestorePeriod.ToTimeSpan().Ticks > 0,
              "defaultEnergyRestorePeriod",
              fmt::format("is not positive, or takes over {} days to restore maxPlayerEnergy: that timer would not "
                          "load back from the save",
                          code::LONGEST_TIMER.Days()))
        .That(
            code::IsLoadableTimer(energyForAdsRestorePeriod), "energyForAdsRestorePeriod",
            fmt::format("is not 0 to {} days: the timer would not load back from the save", code::LONGEST_TIMER.Days()))
        .IsSet("adSettings", adSettings)
        .IsSet("audioSettings", audioSettings)
        .IsSet("i18NDatabase", i18NDatabase)
        .That(LEAST_TIME_SCALE <= timeScale && timeScale <= MOST_TIME_SCALE, "timeScale",
              fmt::format("is {}, not {} to {}: the game would not start or play at that speed", timeScale,
                          LEAST_TIME_SCALE, MOST_TIME_SCALE));
}

GameRulesSettings ApplicationSettingsSO::RulesSettings(GameItemService& gameItemService) const {
    // The result holds the address of the caller's item service, so the service must outlive every
    // use of it. The strategy is passed on as a plain pointer, and is set only if Validate found
    // no problem with it.
    return {.GameItems = core::Require(gameItemStorage).ItemsList,
            .AreaTypes = core::Require(worldMapAreaTypeStorage).ItemsList,
            .HeroTypes = core::Require(heroTypeStorage).ItemsList,
            .ShopProducts = core::Require(standardShopProductStorage).ItemsList,
            .GameItemService = &gameItemService,
            .EnergyManagementStrategy = energyManagementStrategy,
            .DefaultEnergyRestorePeriod = defaultEnergyRestorePeriod,
            .EnergyForAdsRestorePeriod = energyForAdsRestorePeriod,
            .MaxPlayerEnergy = maxPlayerEnergy};
}

} // namespace tarnwick::vyk
