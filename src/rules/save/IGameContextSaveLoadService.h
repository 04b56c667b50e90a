#pragma once

#include "rules/save/SaveRecords.h"

#include <optional>

namespace tarnwick::vyk {

/// Keeps the save between runs. No operation fails outward.
class IGameContextSaveLoadService {
public:
    virtual ~IGameContextSaveLoadService() = default;

    virtual void Save(const GameContextPersistentData& data) = 0;

    /// None when there is no save, or it cannot be read.
    virtual std::optional<GameContextPersistentData> Load() = 0;

    /// What Load returned made no sense to the game: set it aside, for the next Save will be a new game.
    virtual void KeepRejectedSave() = 0;
};

} // namespace tarnwick::vyk
