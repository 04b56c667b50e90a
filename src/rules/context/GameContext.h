#pragma once

#include "framework/fieldnotifier/FieldNotifier.h"
#include "rules/context/GlobalUIContext.h"

namespace tarnwick::vyk {

class PlayerContext;
class RaidDataContext;
class RaidGenerationContext;
class RaidPlayerInputContext;
class ShopContext;
class WorldMapDataContext;
class WorldMapPlayerInputContext;

/// The root of the game's state, which lives for the whole run and owns the other contexts.
class GameContext : public code::BaseEntity {
public:
    explicit GameContext(code::EntityId id);

    vyk::GlobalUIContext GlobalUIContext;
    /// The inputs of the raid to play; null until one is started.
    std::shared_ptr<vyk::RaidGenerationContext> RaidGenerationContext;
    /// Empty outside a raid.
    code::FieldSetNotifier<RaidDataContext> RaidContext;
    code::FieldSetNotifier<WorldMapDataContext> WorldMapContext;
    code::FieldSetNotifier<vyk::PlayerContext> PlayerContext;
    code::FieldReadyNotifier<RaidPlayerInputContext> RaidUserInputContext;
    code::FieldReadyNotifier<WorldMapPlayerInputContext> WorldMapUserInputContext;
    /// Set by the shop service.
    core::Handle<vyk::ShopContext> ShopContext;
};

} // namespace tarnwick::vyk
