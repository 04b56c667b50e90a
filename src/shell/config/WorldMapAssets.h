#pragma once

#include "rules/worldmap/WorldMap.h"
#include "shell/config/BaseAssets.h"

namespace tarnwick::vyk {

/// What an area type costs, grants and generates.
class WorldMapAreaTypeSettingsSO : public BaseEntitySO<WorldMapAreaTypeSettings> {
public:
    void Fields(core::FieldTable& fields) override;
    void OnLoaded() override { Name = AssetName; }
    void Validate(std::vector<std::string>& problems) const override;
};

/// A kind of area. Its settings come from the storage.
class WorldMapAreaTypeSO : public BaseEntitySO<WorldMapAreaType> {
public:
    void Fields(core::FieldTable& fields) override;
    void Validate(std::vector<std::string>& problems) const override;
};

/// Every area type of the game, each of which it gives its settings.
class WorldMapAreaTypeStorageSO : public BaseStorageSO<WorldMapAreaType> {
public:
    void Fields(core::FieldTable& fields) override;
    void OnLoaded() override;
    void Validate(std::vector<std::string>& problems) const override;

private:
    std::vector<code::Pair<WorldMapAreaTypeSO*, const WorldMapAreaTypeSettingsSO*>> areaSettings;
};

/// An area as a new game finds it.
class WorldMapAreaSO : public BaseEntitySO<WorldMapArea> {
public:
    void Fields(core::FieldTable& fields) override;
    void Validate(std::vector<std::string>& problems) const override;
};

/// The map as a new game finds it. A game is played on a copy.
class WorldMapSO : public BaseEntitySO<WorldMap> {
public:
    void Fields(core::FieldTable& fields) override;
    void OnLoaded() override;
    void Validate(std::vector<std::string>& problems) const override;

private:
    std::vector<WorldMapAreaSO*> areas;
    const WorldMapAreaSO* startingArea = nullptr;
};

} // namespace tarnwick::vyk
