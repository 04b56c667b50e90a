#pragma once

#include "framework/service/BaseService.h"
#include "rules/context/GameContext.h"

namespace tarnwick::vyk {

struct GameContextPersistentData;
struct HeroType;
class PlayerProfile;
class PlayerProfileModel;
class WorldMap;
class WorldMapHeroModel;
class WorldMapModel;

/// Owns the game context: fills it from the save or from the authored defaults, and saves it. The defaults are only
/// ever copied.
class GameContextService : public code::BaseService {
public:
    explicit GameContextService(code::SimpleLocator& locator) : BaseService(locator) {}

    /// Registers the empty game context in the locator. Other services need it in their constructors.
    void CreateGameContext();

    /// Loads the save and brings its map up to date with the default one, less what this build's data lacks. Without a
    /// usable save, starts a new game.
    void InitGameContext(const PlayerProfile& defaultPlayerProfile, const WorldMap& defaultWorldMap,
                         const HeroType& defaultHeroType);

    /// Starts a new game. The profile, the map and the hero of a running one end, with their timers.
    void InitDefaultGameContext(const PlayerProfile& defaultPlayerProfile, const WorldMap& defaultWorldMap,
                                const HeroType& defaultHeroType);

    /// A context around a copy of the profile. The running profile ends, with its timers.
    std::shared_ptr<PlayerContext> CreateNewPlayerContextWithPlayerProfile(const PlayerProfile& defaultPlayerProfile);

    void SaveGameContext();

    GameContextPersistentData ToPersistentData() const;

private:
    static constexpr code::EntityId CONTEXT_ID = 1;

    /// False, with nothing left in any store, when the save makes no sense.
    bool TryLoad(const GameContextPersistentData& record);
    void SetWorldMapContext(core::Handle<WorldMapModel> map, code::EntityId currentAreaId,
                            core::Handle<WorldMapHeroModel> hero);
    std::shared_ptr<PlayerContext> NewPlayerContext(core::Handle<PlayerProfileModel> profile, std::string locale) const;
    void ClearWorldMap();
    void MergeWorldMapContextWithDefaultMap(const WorldMap& defaultWorldMap);

    GameContext gameContext{CONTEXT_ID};
};

} // namespace tarnwick::vyk
