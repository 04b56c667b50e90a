/*
 * Moves the game's state between a persistent record and the live game context, and builds a new
 * state when there is no record to use. Loading turns the record into entities first, then into
 * models and contexts, and last fits the loaded areas to the default map. A new game clears the
 * stores and copies the defaults instead. Saving reads everything back from the two contexts, so
 * both must be filled before it is called.
 */
#include "rules/save/GameContextService.h"

#include "framework/audio/IAudioService.h"
#include "framework/log/Log.h"
#include "framework/log/TextForm.h"
#include "framework/timedevent/TimedEventService.h"
#include "rules/VYKLogPrefix.h"
#include "rules/context/PlayerContext.h"
#include "rules/context/WorldMapDataContext.h"
#include "rules/player/PlayerProfileService.h"
#include "rules/save/IGameContextSaveLoadService.h"
#include "rules/save/UnknownReferences.h"
#include "rules/worldmap/WorldMapAreaService.h"
#include "rules/worldmap/WorldMapHeroService.h"
#include "rules/worldmap/WorldMapService.h"

namespace tarnwick::vyk {

using code::Log;

void GameContextService::CreateGameContext() {
    // The locator gets the address of this service's own member, so the context must not be used
    // after the service is gone. Later loads and new games replace the values inside it, not the
    // object.
    Locator->Add<GameContext>(&gameContext);
}

void GameContextService::InitGameContext(const PlayerProfile& defaultPlayerProfile, const WorldMap& defaultWorldMap,
                                         const HeroType& defaultHeroType) {
    const auto saveLoadService = Locator->Get<IGameContextSaveLoadService>();
    if (auto record = saveLoadService->Load()) {
        const auto& entityFactories = *Locator->Get<PlayerProfileService>()->ModelFactory->EntityFactory->Locator;
        // Has to run before TryLoad, which builds entities from what is left in the record. The
        // returned text is empty when nothing was taken out, and then no extra copy is kept.
        const std::string leftOut = LeaveOutUnknownReferences(*record, entityFactories, defaultHeroType.Id);
        if (TryLoad(*record)) {
            if (!leftOut.empty()) {
                saveLoadService->KeepAsItWas(leftOut);
            }
            MergeWorldMapContextWithDefaultMap(defaultWorldMap);
            return;
        }
        // Comes before the new game is saved below, so the rejected save is dealt with while it is
        // still the latest one.
        saveLoadService->KeepRejectedSave();
    }
    // Also reached when Load returned no record at all, so this message alone does not mean that a
    // save was broken.
    Log::log(VYKLogPrefix::SAVE_LOAD, "GameContext loading failed, creating new GameContext");
    InitDefaultGameContext(defaultPlayerProfile, defaultWorldMap, defaultHeroType);
    saveLoadService->SaveNewGame(ToPersistentData());
}

void GameContextService::InitDefaultGameContext(const PlayerProfile& defaultPlayerProfile,
                                                const WorldMap& defaultWorldMap, const HeroType& defaultHeroType) {
    ClearWorldMap();
    const auto map = Locator->Get<WorldMapService>()->Clone(defaultWorldMap);
    const auto hero = Locator->Get<WorldMapHeroService>()->Create(defaultHeroType);
    // The id is taken from the default map but looked up among the running areas, so the map must
    // have been cloned by now.
    SetWorldMapContext(map, defaultWorldMap.StartingArea->Id, hero);
    gameContext.PlayerContext.SetValue(CreateNewPlayerContextWithPlayerProfile(defaultPlayerProfile));
}

std::shared_ptr<PlayerContext>
GameContextService::CreateNewPlayerContextWithPlayerProfile(const PlayerProfile& defaultPlayerProfile) {
    const auto profiles = Locator->Get<PlayerProfileService>();
    // The old profile goes before the new one is cloned. The new context is only returned: the
    // caller has to put it into the game context.
    profiles->Clear();
    return NewPlayerContext(profiles->Clone(defaultPlayerProfile),
                            Locator->Get<code::II18nService>()->GetDeviceLocale());
}

void GameContextService::SaveGameContext() {
    // The log and the save use the same record, so the log shows the profile exactly as it is
    // handed over.
    const auto record = ToPersistentData();
    Log::log(VYKLogPrefix::SAVE_LOAD, "Player profile to save: {}", code::TextOf(record.playerContext.playerProfile));
    Locator->Get<IGameContextSaveLoadService>()->Save(record);
}

GameContextPersistentData GameContextService::ToPersistentData() const {
    GameContextPersistentData record;
    record.id = gameContext.Id;

    const PlayerContext& player = *gameContext.PlayerContext.Value();
    const auto& volume = core::Require(player.AudioVolumeSettings.get());
    record.playerContext.playerProfile =
        Locator->Get<PlayerProfileService>()->ToPersistentData(*player.PlayerProfile->Entity);
    record.playerContext.soundOn = volume.SoundOn;
    record.playerContext.musicOn = volume.MusicOn;
    record.playerContext.locale = player.Locale;

    const WorldMapDataContext& world = *gameContext.WorldMapContext.Value();
    record.worldMapContext.worldMap = Locator->Get<WorldMapService>()->ToPersistentData(*world.WorldMap->Entity);
    // Only the area's id is stored; SetWorldMapContext turns it back into a model on loading.
    record.worldMapContext.currentAreaId = world.CurrentArea->Id();
    record.worldMapContext.hero = Locator->Get<WorldMapHeroService>()->ToPersistentData(*world.Hero->Entity);
    return record;
}

bool GameContextService::TryLoad(const GameContextPersistentData& record) {
    const auto profiles = Locator->Get<PlayerProfileService>();
    const auto maps = Locator->Get<WorldMapService>();
    const auto heroes = Locator->Get<WorldMapHeroService>();

    // Whatever can fail comes first, so that a bad save reaches no context, schedule or setting.
    core::Handle<PlayerProfile> profile;
    core::Handle<WorldMap> map;
    core::Handle<WorldMapHero> hero;
    try {
        profile = profiles->ToEntity(record.playerContext.playerProfile);
        map = maps->ToEntity(record.worldMapContext.worldMap);
        hero = heroes->ToEntity(record.worldMapContext.hero);
    } catch (const core::Error& error) {
        // A failure can come halfway: if the map is refused, the profile's entity has already been
        // made. So every store is emptied, whichever step threw. Errors of other types are not
        // caught here.
        Log::log("", "GameContext data failed to load: {}", error.what());
        profiles->Clear();
        ClearWorldMap();
        Locator->Get<code::TimedEventService>()->ModelFactory->Clear();
        return false;
    }

    const auto volume = Locator->Get<code::IAudioService>()->Volume();
    // NewPlayerContext takes its volume settings from the audio service too, so the saved values
    // are written there and not into the context.
    volume->SoundOn = record.playerContext.soundOn;
    volume->MusicOn = record.playerContext.musicOn;
    gameContext.PlayerContext.SetValue(NewPlayerContext(profiles->Create(profile), record.playerContext.locale));
    // Both models are made as arguments, in no set order, but in any case before the function
    // looks up the current area.
    SetWorldMapContext(maps->Create(map), record.worldMapContext.currentAreaId, heroes->Create(hero));
    return true;
}

void GameContextService::SetWorldMapContext(core::Handle<WorldMapModel> map, code::EntityId currentAreaId,
                                            core::Handle<WorldMapHeroModel> hero) {
    auto context = std::make_shared<WorldMapDataContext>(CONTEXT_ID);
    context->WorldMap = std::move(map);
    context->CurrentArea = Locator->Get<WorldMapAreaService>()->GetModelById(currentAreaId);
    context->Hero = std::move(hero);
    // Set only once all three fields are filled, so nobody who reads the value sees a half-built
    // context.
    gameContext.WorldMapContext.SetValue(std::move(context));
}

std::shared_ptr<PlayerContext> GameContextService::NewPlayerContext(core::Handle<PlayerProfileModel> profile,
                                                                    std::string locale) const {
    auto context = std::make_shared<PlayerContext>(CONTEXT_ID);
    context->PlayerProfile = std::move(profile);
    context->AudioVolumeSettings = Locator->Get<code::IAudioService>()->Volume();
    context->Locale = std::move(locale);
    return context;
}

void GameContextService::ClearWorldMap() {
    Locator->Get<WorldMapService>()->Clear();
    Locator->Get<WorldMapHeroService>()->ModelFactory->Clear();
}

// Rebuilds the area list in the default map's order, keeping loaded areas where it can. With A, B
// and C in the default map and A, C and D in the save, the result is the loaded A, a new B and the
// loaded C, while D drops out of the list.
void GameContextService::MergeWorldMapContextWithDefaultMap(const WorldMap& defaultWorldMap) {
    const auto areas = Locator->Get<WorldMapAreaService>();
    WorldMapDataContext& world = *gameContext.WorldMapContext.Value();
    auto& loaded = world.WorldMap->Entity->Areas;

    std::vector<core::Handle<WorldMapArea>> merged;
    for (const auto& defaultArea : defaultWorldMap.Areas) {
        auto area = areas->Get(defaultArea->Id);
        if (area && area->AreaType != defaultArea->AreaType) {
            // Taken out of the loaded list before it is removed, because the neighbour lookup
            // below still reads that list.
            std::erase(loaded, area);
            areas->Remove(*area);
        }
        // The handle is tested again here: an empty one means a fresh clone of the default area,
        // and the branch above relies on this after Remove.
        merged.push_back(area ? area : areas->Clone(*defaultArea)->Entity);
    }
    // Neighbours are looked up on the loaded map, so only the player's own progress reveals anything.
    for (const auto& area : merged) {
        areas->CalculateAreaStateFromAdjacentAreas(*area);
    }
    loaded = std::move(merged);

    // Runs after the swap, so it checks against the final list. A hero saved in an area that
    // dropped out, or that was not found, is put at the default starting area.
    if (!world.CurrentArea || std::ranges::count(loaded, world.CurrentArea->Entity) == 0) {
        world.CurrentArea = areas->GetModelById(defaultWorldMap.StartingArea->Id);
    }
}

} // namespace tarnwick::vyk
