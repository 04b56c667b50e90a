#pragma once

#include "core/Errors.h"
#include "rules/save/SaveRecords.h"

#include <optional>

namespace tarnwick::vyk {

/// The save is there, but cannot be read now. The game stops before it writes anything, so that the save is kept
/// for a later start; the message is one line that names the file and the reason.
class UnreadableSaveError : public core::Error {
public:
    using core::Error::Error;
};

/// Keeps the save between runs. No operation fails outward, but for a save that cannot be read.
class IGameContextSaveLoadService {
public:
    virtual ~IGameContextSaveLoadService() = default;

    virtual void Save(const GameContextPersistentData& data) = 0;

    /// Saves a game that the start made anew, at once, so that a save which the start could not see is found before
    /// any play: throws an UnreadableSaveError when something stands where this game's save goes, and leaves it as it
    /// is. Fails otherwise as Save does.
    virtual void SaveNewGame(const GameContextPersistentData& data) = 0;

    /// None when there is no save, or when its bytes make no save. Throws an UnreadableSaveError when its bytes cannot
    /// be read.
    virtual std::optional<GameContextPersistentData> Load() = 0;

    /// What Load returned made no sense to the game: set it aside, for the next Save will be a new game.
    virtual void KeepRejectedSave() = 0;

    /// What Load returned named things that this build does not have, and the game plays on without them, as
    /// `leftOut` says: tell the player so in one line, and keep the file as it was, beside it, before a Save replaces
    /// it.
    virtual void KeepAsItWas(const std::string& leftOut) = 0;
};

} // namespace tarnwick::vyk
