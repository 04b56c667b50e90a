/*
 * Strips a save record, in place, of the ids that the factories cannot find, and words what it
 * took out. The lists lose the whole element, while the hero, of whom the record holds exactly
 * one, gets another type instead.
 */
#include "rules/save/UnknownReferences.h"

#include "rules/item/GameItemFactory.h"
#include "rules/player/HeroTypeFactory.h"
#include "rules/worldmap/WorldMapFactories.h"

#include <fmt/format.h>

namespace tarnwick::vyk {

namespace {

/// Removes the elements whose id the store lacks, and gives those ids.
template <class Factory, class Element, class IdOf>
std::vector<code::EntityId> RemoveUnknown(std::vector<Element>& elements, const Factory& store, IdOf idOf) {
    // An id is noted for each element removed, so two areas of an unknown type 12 give 12 twice.
    std::vector<code::EntityId> unknown;
    std::erase_if(elements, [&](const Element& element) {
        const code::EntityId id = idOf(element);
        if (store.Get(id)) {
            return false;
        }
        unknown.push_back(id);
        return true;
    });
    return unknown;
}

// A kind without ids adds nothing, and the separator depends on the text so far, so the phrase
// neither starts nor ends with one.
void Describe(std::string& text, std::string_view kind, const std::vector<code::EntityId>& ids) {
    if (!ids.empty()) {
        text += fmt::format("{}{} {}", text.empty() ? "" : "; ", kind, fmt::join(ids, ", "));
    }
}

} // namespace

std::string LeaveOutUnknownReferences(GameContextPersistentData& record, const code::SimpleLocator& entityFactories,
                                      code::EntityId defaultHeroTypeId) {
    const auto items = RemoveUnknown(record.playerContext.playerProfile.gameItems,
                                     *entityFactories.Get<GameItemFactory>(), [](const auto& pair) { return pair.k; });
    const auto areaTypes =
        RemoveUnknown(record.worldMapContext.worldMap.areas, *entityFactories.Get<WorldMapAreaTypeFactory>(),
                      [](const WorldMapAreaPersistentData& area) { return area.areaTypeId; });
    std::vector<code::EntityId> heroTypes;
    auto& hero = record.worldMapContext.hero;
    if (!entityFactories.Get<HeroTypeFactory>()->Get(hero.heroTypeId)) {
        // The exchange puts the default in and hands back the old id for the text; the default
        // itself is not looked up.
        heroTypes.push_back(std::exchange(hero.heroTypeId, defaultHeroTypeId));
    }
    std::string text;
    Describe(text, "game items", items);
    Describe(text, "area types", areaTypes);
    Describe(text, "hero types", heroTypes);
    return text;
}

} // namespace tarnwick::vyk
