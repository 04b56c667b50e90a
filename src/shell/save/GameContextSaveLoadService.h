#pragma once

#include "framework/service/BaseService.h"
#include "rules/save/IGameContextSaveLoadService.h"
#include "shell/save/FileWriter.h"

namespace tarnwick::vyk {

/// Keeps the save in one file: as indented JSON or as one length-prefixed string of compact JSON, either of which may
/// be encrypted. A file that does not load is set aside, and is never saved over.
class GameContextSaveLoadService : public code::BaseService, public IGameContextSaveLoadService {
public:
    /// It needs a JsonService in the locator, and for encrypted saves an EncryptionService.
    GameContextSaveLoadService(code::SimpleLocator& locator, std::string filePath, bool asText, bool encrypted,
                               std::shared_ptr<FileWriter> fileWriter = std::make_shared<FileWriter>());

    void Save(const GameContextPersistentData& data) override;
    std::optional<GameContextPersistentData> Load() override;
    void KeepRejectedSave() override { holdsRejectedSave = true; }

private:
    /// Nothing, and a line on the console, when the file cannot be read or decrypted.
    std::optional<std::string> ReadJson() const;

    std::string path;
    bool saveAndLoadAsText;
    bool saveDataEncrypted;
    std::shared_ptr<FileWriter> files;
    bool holdsRejectedSave = false;
};

} // namespace tarnwick::vyk
