#include "shell/save/FolderClaim.h"

#include "rules/save/IGameContextSaveLoadService.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

namespace tarnwick::vyk {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view CLAIM_PREFIX = "game-";
constexpr std::string_view CLAIM_SUFFIX = ".running";
// Games that start at once settle it within a few rounds; a game that holds the folder is found in each.
constexpr int CLAIM_ROUNDS = 12;

struct ClaimingProcess {
    pid_t id = 0;
    /// Zero where the system does not say.
    std::uint64_t start = 0;
};

/// The moment a process started, or none when it has ended (one that has ended but is not yet reaped included).
/// Zero when the system does not tell.
std::optional<std::uint64_t> StartOf(pid_t process) {
    const int opened = open(fmt::format("/proc/{}/stat", process).c_str(), O_RDONLY | O_CLOEXEC);
    if (opened < 0) {
        // Without the process files, whether it runs is all there is to know.
        const bool gone =
            errno == ENOENT ? access("/proc/self/stat", F_OK) == 0 : kill(process, 0) != 0 && errno != EPERM;
        return gone ? std::nullopt : std::make_optional<std::uint64_t>(0);
    }
    std::array<char, 1024> bytes{};
    const long read = ::read(opened, bytes.data(), bytes.size() - 1);
    close(opened);
    const std::string_view line(bytes.data(), std::max(read, 0L));
    // After the name, which may hold spaces and parentheses, come the state and, 19 fields on, the start.
    std::istringstream fields(std::string(line.substr(std::min(line.rfind(')') + 1, line.size()))));
    std::string state;
    std::string skipped;
    fields >> state;
    for (int field = 0; field < 18; ++field) {
        fields >> skipped;
    }
    std::uint64_t start = 0;
    fields >> start;
    return state == "Z" || state == "X" ? std::nullopt : std::make_optional(start);
}

std::optional<ClaimingProcess> ClaimantOf(std::string_view name) {
    if (!name.starts_with(CLAIM_PREFIX) || !name.ends_with(CLAIM_SUFFIX)) {
        return std::nullopt;
    }
    name = name.substr(CLAIM_PREFIX.size(), name.size() - CLAIM_PREFIX.size() - CLAIM_SUFFIX.size());
    ClaimingProcess process;
    const auto [idEnd, idError] = std::from_chars(name.data(), name.data() + name.size(), process.id);
    if (idError != std::errc() || idEnd == name.data() + name.size() || *idEnd != '-') {
        return std::nullopt;
    }
    const auto [end, error] = std::from_chars(idEnd + 1, name.data() + name.size(), process.start);
    return error == std::errc() && end == name.data() + name.size() ? std::make_optional(process) : std::nullopt;
}

bool StillRuns(const ClaimingProcess& process) {
    const auto start = StartOf(process.id);
    return start && (*start == process.start || *start == 0 || process.start == 0);
}

/// Whether a file of another game that still runs is in the folder, or none when the folder cannot be read through.
/// Those of games that have ended are removed.
std::optional<bool> AnotherRuns(const fs::path& folder, const fs::path& own, std::error_code& failed) {
    bool found = false;
    for (fs::directory_iterator entry(folder, failed), end; !failed && entry != end; entry.increment(failed)) {
        const auto claimant = ClaimantOf(entry->path().filename().native());
        if (!claimant || entry->path().filename() == own.filename()) {
            continue;
        }
        if (StillRuns(*claimant)) {
            found = true;
        } else {
            std::error_code ignored;
            fs::remove(entry->path(), ignored);
        }
    }
    return failed ? std::nullopt : std::make_optional(found);
}

/// From 10 to 50 ms, differing between processes and between rounds, so that games that met once meet seldom again.
std::chrono::milliseconds PauseBefore(int round) {
    const auto mixed =
        (static_cast<std::uint32_t>(getpid()) * 2654435761U) ^ (static_cast<std::uint32_t>(round) * 40503U);
    return std::chrono::milliseconds(10 + (mixed >> 16) % 41);
}

UnreadableSaveError Unclaimable(const fs::path& folder, const std::string& reason) {
    return UnreadableSaveError(
        fmt::format("The data folder {} has no locks, and cannot be kept from a second game with a file ({})",
                    folder.string(), reason));
}

} // namespace

FolderClaim::FolderClaim(const fs::path& folder) {
    const ClaimingProcess self{getpid(), StartOf(getpid()).value_or(0)};
    file = folder / FileName(self.id, self.start);
    for (int round = 1;; ++round) {
        const int made =
            open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (made < 0 && errno == EEXIST) {
            // Another lock of this very process holds it.
            break;
        }
        if (made < 0) {
            throw Unclaimable(folder, std::strerror(errno));
        }
        close(made);
        std::error_code failed;
        const auto another = AnotherRuns(folder, file, failed);
        if (another && !*another) {
            return;
        }
        if (!another) {
            unlink(file.c_str());
            throw Unclaimable(folder, failed.message());
        }
        unlink(file.c_str());
        if (round == CLAIM_ROUNDS) {
            break;
        }
        std::this_thread::sleep_for(PauseBefore(round));
    }
    throw FolderInUseError(folder);
}

FolderClaim::~FolderClaim() {
    unlink(file.c_str());
}

bool FolderClaim::HeldByAnother(const fs::path& folder) {
    // Where the folder cannot be read, its locks alone keep it.
    std::error_code failed;
    return AnotherRuns(folder, {}, failed).value_or(false);
}

UnreadableSaveError FolderInUseError(const fs::path& folder) {
    return UnreadableSaveError(
        fmt::format("The data folder {} is in use by another game: close that one first", folder.string()));
}

std::string FolderClaim::FileName(pid_t process, std::uint64_t start) {
    return fmt::format("{}{}-{}{}", CLAIM_PREFIX, process, start, CLAIM_SUFFIX);
}

} // namespace tarnwick::vyk
