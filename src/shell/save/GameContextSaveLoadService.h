#pragma once

#include "framework/service/BaseService.h"
#include "rules/save/IGameContextSaveLoadService.h"
#include "shell/save/FileReader.h"
#include "shell/save/FileWriter.h"
#include "shell/save/SaveFailureNotice.h"

namespace tarnwick::vyk {

/// Keeps the save in one file: as indented JSON or as one length-prefixed string of compact JSON, either of which may
/// be encrypted. A file whose bytes make no save, or that is larger than any save, is set aside, and is never saved
/// over; one that cannot be read stops the start. A game that found no save never writes over one: its first save
/// goes in place only where nothing stands. A save that fails is logged, and the player is told.
class GameContextSaveLoadService : public code::BaseService, public IGameContextSaveLoadService {
public:
    /// It needs a JsonService in the locator, and for encrypted saves an EncryptionService.
    GameContextSaveLoadService(code::SimpleLocator& locator, std::string filePath, bool asText, bool encrypted,
                               std::shared_ptr<FileWriter> fileWriter = std::make_shared<FileWriter>(),
                               std::shared_ptr<FileReader> fileReader = std::make_shared<FileReader>());

    void Save(const GameContextPersistentData& data) override;
    void SaveNewGame(const GameContextPersistentData& data) override;
    std::optional<GameContextPersistentData> Load() override;
    void KeepRejectedSave() override { holdsRejectedSave = true; }
    void KeepAsItWas(const std::string& leftOut) override;

private:
    /// Throws what the files throw.
    void Write(const GameContextPersistentData& data);
    /// Logs the failure, and tells the player.
    void OnSaveFailed(const std::exception& error);
    /// Nothing, and a line on the console, when the bytes cannot be decoded or decrypted.
    std::optional<std::string> Decode(const std::string& bytes) const;

    std::string path;
    bool saveAndLoadAsText;
    bool saveDataEncrypted;
    std::shared_ptr<FileWriter> files;
    std::shared_ptr<FileReader> reader;
    bool holdsRejectedSave = false;
    /// Until a save succeeds, when the start found no save, or set the one it found aside.
    bool placeOnlyIfFree = false;
    bool toldOfStranger = false;
    /// The bytes of the save that Load gave, until the next Save.
    std::string lastRead;
    /// Written beside the save before the next Save replaces it.
    std::optional<std::string> copyToKeep;
    SaveFailureNotice failureNotice;
};

} // namespace tarnwick::vyk
