#include "shell/save/FileReader.h"

#include "rules/save/IGameContextSaveLoadService.h"
#include "shell/save/OpenFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <system_error>
#include <thread>

namespace tarnwick::vyk {

namespace {

// Long enough for a busy disk or an interrupted call to pass, short enough not to be seen at start-up.
constexpr int TRIES = 10;
constexpr auto PAUSE = std::chrono::milliseconds(10);
constexpr std::size_t BUFFER_SIZE = 16384;

/// A fault that may pass if the call is made again.
bool Passes(int error) {
    return error == EINTR || error == EAGAIN || error == EWOULDBLOCK || error == EBUSY;
}

/// What stands in the file's place, when it is no regular file.
std::string WhatItIs(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "it is a folder, not a file";
    }
    if (S_ISFIFO(mode)) {
        return "it is a pipe, not a file";
    }
    if (S_ISSOCK(mode)) {
        return "it is a socket, not a file";
    }
    return "it is a device, not a file";
}

} // namespace

std::optional<std::string> FileReader::Read(const std::filesystem::path& path) {
    for (int tried = 1;; ++tried) {
        Attempt attempt = TryRead(path);
        if (attempt.failure.empty()) {
            return std::move(attempt.bytes);
        }
        if (!attempt.passes || tried == TRIES) {
            throw UnreadableSaveError(fmt::format("Cannot read {} ({})", path.string(), attempt.failure));
        }
        Pause();
    }
}

FileReader::Attempt FileReader::SystemFailure() {
    const int error = errno;
    return {.failure = std::generic_category().message(error), .passes = Passes(error)};
}

/// The answer to an opening that failed. A link that leads nowhere is no absent file: the save may be on a disk that is
/// not there now. A socket cannot be opened at all.
FileReader::Attempt FileReader::NotOpened(const std::filesystem::path& path) {
    const bool absent = errno == ENOENT;
    Attempt attempt = SystemFailure();
    std::error_code error;
    const auto status = std::filesystem::symlink_status(path, error);
    if (std::filesystem::is_symlink(status)) {
        attempt.failure =
            fmt::format("it links to {}: {}", std::filesystem::read_symlink(path, error).string(), attempt.failure);
    } else if (absent) {
        return {};
    } else if (std::filesystem::is_socket(status)) {
        attempt.failure = WhatItIs(S_IFSOCK);
    }
    return attempt;
}

FileReader::Attempt FileReader::TryRead(const std::filesystem::path& path) {
    const OpenFile file(Open(path));
    if (file.descriptor < 0) {
        return NotOpened(path);
    }
    struct stat status {};
    if (Status(file.descriptor, status) != 0) {
        return SystemFailure();
    }
    if (!S_ISREG(status.st_mode)) {
        return {.failure = WhatItIs(status.st_mode)};
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)));
    std::array<char, BUFFER_SIZE> buffer{};
    for (;;) {
        const long count = ReadSome(file.descriptor, buffer);
        if (count < 0) {
            return SystemFailure();
        }
        if (count == 0) {
            return {.bytes = std::move(bytes)};
        }
        bytes.append(buffer.data(), static_cast<std::size_t>(count));
    }
}

int FileReader::Open(const std::filesystem::path& path) {
    // Without O_NONBLOCK, a pipe in the file's place would hold the game until something wrote into it.
    return open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

int FileReader::Status(int file, struct stat& status) {
    return fstat(file, &status);
}

long FileReader::ReadSome(int file, std::span<char> buffer) {
    return read(file, buffer.data(), buffer.size());
}

void FileReader::Pause() {
    std::this_thread::sleep_for(PAUSE);
}

} // namespace tarnwick::vyk
