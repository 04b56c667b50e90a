#include "shell/save/GameContextSaveLoadService.h"

#include "engine/Engine.h"
#include "framework/encryption/EncryptionService.h"
#include "framework/json/JsonService.h"
#include "framework/log/Log.h"
#include "framework/util/Strings.h"
#include "framework/util/TextFile.h"
#include "rules/VYKLogPrefix.h"
#include "shell/save/LengthPrefix.h"

namespace tarnwick::vyk {

namespace {

using code::Log;

std::string LoadFailure(const std::exception& error) {
    return fmt::format("GameContext data failed to load: {}", error.what());
}

} // namespace

GameContextSaveLoadService::GameContextSaveLoadService(code::SimpleLocator& locator, std::string filePath, bool asText,
                                                       bool encrypted, std::shared_ptr<FileWriter> fileWriter)
    : BaseService(locator), path(std::move(filePath)), saveAndLoadAsText(asText), saveDataEncrypted(encrypted),
      files(std::move(fileWriter)) {}

void GameContextSaveLoadService::Save(const GameContextPersistentData& data) {
    try {
        std::string text = Locator->Get<code::JsonService>()->ToJson(data, saveAndLoadAsText);
        Log::log(VYKLogPrefix::SAVE_LOAD, "GameContext data to save on path {}: {}", path, text);
        if (saveDataEncrypted) {
            text = Locator->Get<code::EncryptionService>()->Encrypt(text);
        }
        if (holdsRejectedSave) {
            files->SetAside(path);
            holdsRejectedSave = false;
        }
        files->Replace(path, saveAndLoadAsText ? text : WithLengthPrefix(text));
    } catch (const std::exception& error) {
        Log::log("", "GameContext data failed to save: {}", error.what());
    }
}

std::optional<GameContextPersistentData> GameContextSaveLoadService::Load() {
    try {
        if (!std::filesystem::exists(path)) {
            return std::nullopt;
        }
        if (const auto json = ReadJson()) {
            Log::log(VYKLogPrefix::SAVE_LOAD, "GameContext data loaded from path {}: {}", path, *json);
            return Locator->Get<code::JsonService>()->FromJson<GameContextPersistentData>(*json, path);
        }
    } catch (const std::exception& error) {
        Log::log("", "{}", LoadFailure(error));
    }
    KeepRejectedSave();
    return std::nullopt;
}

std::optional<std::string> GameContextSaveLoadService::ReadJson() const {
    try {
        // The file was there a moment ago, in Load.
        if (!saveAndLoadAsText && !std::filesystem::exists(path)) {
            throw core::InvalidOperationError("Save file not found on path " + path);
        }
        const std::string bytes = code::ReadTextFile(path);
        const std::string_view text = saveAndLoadAsText ? code::WithoutByteOrderMark(bytes) : ReadLengthPrefixed(bytes);
        return saveDataEncrypted ? Locator->Get<code::EncryptionService>()->Decrypt(text) : std::string(text);
    } catch (const std::exception& error) {
        engine::Engine::Current().GetDevice().WriteConsole(engine::Severity::WARNING, LoadFailure(error));
        return std::nullopt;
    }
}

} // namespace tarnwick::vyk
