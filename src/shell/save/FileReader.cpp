#include "shell/save/FileReader.h"

#include "rules/save/IGameContextSaveLoadService.h"

#include <fmt/core.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace tarnwick::vyk {

namespace {

// Long enough for a busy disk or an interrupted call to pass, short enough not to be seen at start-up.
constexpr int TRIES = 10;
constexpr auto PAUSE = std::chrono::milliseconds(10);

/// A fault that may pass if the call is made again. An opening that answers "no such file" for a file that is there,
/// as a network or removable folder may, is one of them.
bool Passes(int error) {
    return error == EINTR || error == EAGAIN || error == EWOULDBLOCK || error == EBUSY || error == ENOENT;
}

} // namespace

std::optional<std::string> FileReader::Read(const std::filesystem::path& path) {
    using Outcome = core::FileContents::Outcome;
    for (int tried = 1;; ++tried) {
        core::FileContents contents = TryRead(path, LARGEST_SAVE);
        switch (contents.outcome) {
        case Outcome::READ:
            return std::move(contents.bytes);
        case Outcome::ABSENT:
            return std::nullopt;
        case Outcome::TOO_LARGE:
            throw OversizedSaveError(fmt::format("{} is no save of this game: {}", path.string(), contents.failure));
        case Outcome::UNREADABLE:
        case Outcome::CUT_SHORT:
            // A file that ends too soon is never taken for a damaged save: its bytes were not all read.
            if ((contents.outcome == Outcome::UNREADABLE && !Passes(contents.error)) || tried == TRIES) {
                throw UnreadableSaveError(fmt::format("Cannot read {} ({})", path.string(), contents.failure));
            }
            Pause();
        }
    }
}

void FileReader::Pause() {
    std::this_thread::sleep_for(PAUSE);
}

} // namespace tarnwick::vyk
