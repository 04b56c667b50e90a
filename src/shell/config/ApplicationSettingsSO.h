#pragma once

#include "rules/GameRules.h"
#include "shell/config/ItemAssets.h"
#include "shell/config/PlayerAssets.h"
#include "shell/config/ShopAssets.h"
#include "shell/config/WorldMapAssets.h"

namespace tarnwick::code {
class AudioSettingsSO;
class I18nDatabaseSO;
} // namespace tarnwick::code

namespace tarnwick::vyk {

class VYKAdSettingsSO;

/// The root of the game's data: there is one for debug builds and one for release builds. Once it has passed
/// validation, every reference in it is set.
class ApplicationSettingsSO : public core::DataAsset {
public:
    void Fields(core::FieldTable& fields) override;
    void Validate(std::vector<std::string>& problems) const override;

    /// What GameRules is built from.
    GameRulesSettings RulesSettings(GameItemService& gameItemService) const;

    bool showDebugPanel = false;
    const WorldMapSO* worldMap = nullptr;
    engine::TemplateAddress worldMapTemplate;
    const PlayerProfileSO* playerProfile = nullptr;
    const HeroTypeSO* initialHeroType = nullptr;

    bool saveDataEncrypted = false;
    /// 16, 24 or 32 bytes.
    std::string encryptionKey;
    bool saveAndLoadAsText = false;
    /// Appended to the data folder as it stands, and followed by the version.
    std::string saveFileName;
    std::string saveFileVersion;

    const GameItemStorageSO* gameItemStorage = nullptr;
    const WorldMapAreaTypeStorageSO* worldMapAreaTypeStorage = nullptr;
    const HeroTypeStorageSO* heroTypeStorage = nullptr;
    const ShopProductStorageSO* standardShopProductStorage = nullptr;

    const IEnergyManagementStrategy* energyManagementStrategy = nullptr;
    code::TimedEventSettings defaultEnergyRestorePeriod;
    code::TimedEventSettings energyForAdsRestorePeriod;
    int maxPlayerEnergy = 0;

    VYKAdSettingsSO* adSettings = nullptr;
    code::AudioSettingsSO* audioSettings = nullptr;
    code::I18nDatabaseSO* i18NDatabase = nullptr;

    /// Replaces the player's locale in debug builds; without it they take the default locale.
    std::optional<std::string> debugDefaultLocale;
    bool showRoomIndexes = false;
    float timeScale = 1;
};

} // namespace tarnwick::vyk
