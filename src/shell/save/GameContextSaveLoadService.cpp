/*
 * Turns the game's data into JSON, encrypts it if so configured, and writes it as plain text or
 * behind a length prefix; Load undoes these steps in reverse. What Load finds decides how the next
 * Write treats the path: create only, replace, or first move a rejected save away. KeepAsItWas
 * needs the bytes that Load kept, so it must run after Load and before a Write clears them.
 */
#include "shell/save/GameContextSaveLoadService.h"

#include "engine/Engine.h"
#include "framework/encryption/EncryptionService.h"
#include "framework/json/JsonService.h"
#include "framework/log/Log.h"
#include "framework/util/Strings.h"
#include "rules/VYKLogPrefix.h"
#include "shell/save/LengthPrefix.h"

#include <cerrno>

namespace tarnwick::vyk {

namespace {

using code::Log;

std::string LoadFailure(const std::exception& error) {
    return fmt::format("GameContext data failed to load: {}", error.what());
}

} // namespace

GameContextSaveLoadService::GameContextSaveLoadService(code::SimpleLocator& locator, std::string filePath, bool asText,
                                                       bool encrypted, std::shared_ptr<FileWriter> fileWriter,
                                                       std::shared_ptr<FileReader> fileReader)
    : BaseService(locator), path(std::move(filePath)), saveAndLoadAsText(asText), saveDataEncrypted(encrypted),
      files(std::move(fileWriter)), reader(std::move(fileReader)), failureNotice(locator) {}

// A failure goes to OnSaveFailed instead of straight to the caller, so a save that fails need not
// stop the game.
void GameContextSaveLoadService::Save(const GameContextPersistentData& data) {
    try {
        Write(data);
    } catch (const std::exception& error) {
        OnSaveFailed(error);
    }
}

// Differs from Save in one case: a file found where there should be none is an error for the
// caller, as the new game would otherwise go on beside a save it has not read.
void GameContextSaveLoadService::SaveNewGame(const GameContextPersistentData& data) {
    try {
        Write(data);
    } catch (const core::FileError& error) {
        if (placeOnlyIfFree && error.Number == EEXIST) {
            // Most likely the save itself, which the start was told was not there: the next start may read it.
            throw UnreadableSaveError(fmt::format("Cannot start a new game: {} is there, though it was not when the "
                                                  "game looked for its save; it is left as it is",
                                                  path));
        }
        OnSaveFailed(error);
    } catch (const std::exception& error) {
        OnSaveFailed(error);
    }
}

// The order matters. The text is made and encrypted first, so that a failure there leaves the disk
// as it was; then the old save is moved or copied, and only then is the path written. Each flag is
// cleared once its step has succeeded, so that the next save after a failure repeats only what is
// still to be done.
void GameContextSaveLoadService::Write(const GameContextPersistentData& data) {
    std::string text = Locator->Get<code::JsonService>()->ToJson(data, saveAndLoadAsText);
    Log::log(VYKLogPrefix::SAVE_LOAD, "GameContext data to save on path {}: {}", path, text);
    if (saveDataEncrypted) {
        text = Locator->Get<code::EncryptionService>()->Encrypt(text);
    }
    if (holdsRejectedSave) {
        files->SetAside(path);
        holdsRejectedSave = false;
        // The move should have freed the path, so the new save is created, not put over whatever
        // may have appeared there since.
        placeOnlyIfFree = true;
    }
    if (copyToKeep) {
        files->KeepCopy(path, *copyToKeep);
        copyToKeep.reset();
    }
    lastRead.clear();
    const std::string bytes = saveAndLoadAsText ? text : WithLengthPrefix(text);
    if (placeOnlyIfFree) {
        files->Create(path, bytes);
    } else {
        files->Replace(path, bytes);
    }
    // Reached only after a successful write: the file is now this game's own, and later saves may
    // replace it. After a failed creation the flag stays set, and the next save again refuses to
    // overwrite.
    placeOnlyIfFree = false;
    failureNotice.OnSaved();
}

void GameContextSaveLoadService::OnSaveFailed(const std::exception& error) {
    Log::log("", "GameContext data failed to save: {}", error.what());
    const auto* file = dynamic_cast<const core::FileError*>(&error);
    // The same failure can return with each save, so toldOfStranger limits this warning to one;
    // failureNotice still hears of every failure.
    if (placeOnlyIfFree && file && file->Number == EEXIST && !toldOfStranger) {
        toldOfStranger = true;
        engine::Engine::Current().GetDevice().WriteConsole(
            engine::Severity::WARNING,
            fmt::format("{} holds something that this game did not read (there was nothing when it started, "
                        "or it set the save aside): it is left as it is, and this game is not saved",
                        path));
    }
    failureNotice.OnFailed(error);
}

std::optional<GameContextPersistentData> GameContextSaveLoadService::Load() {
    // The game holds the data folder, so that no other writes a draft there now.
    core::DraftWriter::ClearDrafts(path);
    std::optional<std::string> bytes;
    try {
        // An UnreadableSaveError goes on: a save that is there but cannot be read is no damaged one, and must not be
        // set aside.
        bytes = reader->Read(path);
    } catch (const OversizedSaveError& error) {
        engine::Engine::Current().GetDevice().WriteConsole(
            engine::Severity::WARNING, fmt::format("{}; it is set aside, and a new game starts", error.what()));
        KeepRejectedSave();
        return std::nullopt;
    }
    // Without a file at the path, the first write must create one, because a file that turns up
    // later was never read. A file that was read may be replaced.
    placeOnlyIfFree = !bytes;
    if (!bytes) {
        return std::nullopt;
    }
    try {
        // Bytes that cannot be decoded give none, and JSON that does not fit throws; both end in
        // the rejection below.
        if (const auto json = Decode(*bytes)) {
            Log::log(VYKLogPrefix::SAVE_LOAD, "GameContext data loaded from path {}: {}", path, *json);
            // The bytes can be moved away here because Decode returned a string of its own.
            lastRead = std::move(*bytes);
            return Locator->Get<code::JsonService>()->FromJson<GameContextPersistentData>(*json, path);
        }
    } catch (const std::exception& error) {
        Log::log("", "{}", LoadFailure(error));
    }
    engine::Engine::Current().GetDevice().WriteConsole(
        engine::Severity::WARNING,
        fmt::format("{} holds no save of this game; it is set aside, and a new game starts", path));
    KeepRejectedSave();
    return std::nullopt;
}

void GameContextSaveLoadService::KeepAsItWas(const std::string& leftOut) {
    engine::Engine::Current().GetDevice().WriteConsole(
        engine::Severity::WARNING,
        fmt::format("{} holds what this build does not have, which the game leaves out ({}); the save as it was is "
                    "kept beside it, as kept-<number>-{}",
                    path, leftOut, std::filesystem::path(path).filename().string()));
    // Nothing is written yet: the next Write makes the copy before it replaces the save.
    copyToKeep = std::move(lastRead);
    // A string that was moved from has no specified content, so it is emptied explicitly.
    lastRead.clear();
}

// The length prefix or byte order mark comes off before decryption, since Write adds the prefix
// after encrypting. A failure is told on the console here and returned as none, so that Load can
// treat it as a rejected save.
std::optional<std::string> GameContextSaveLoadService::Decode(const std::string& bytes) const {
    try {
        const std::string_view text = saveAndLoadAsText ? code::WithoutByteOrderMark(bytes) : ReadLengthPrefixed(bytes);
        return saveDataEncrypted ? Locator->Get<code::EncryptionService>()->Decrypt(text) : std::string(text);
    } catch (const std::exception& error) {
        engine::Engine::Current().GetDevice().WriteConsole(engine::Severity::WARNING, LoadFailure(error));
        return std::nullopt;
    }
}

} // namespace tarnwick::vyk
