/*
 * Gives files numbered names beside the save: one method moves the file itself there, the other
 * writes given bytes. Both start after the highest number found and go on to the next when a name
 * turns out to be taken. The listing is only a starting point; what protects an existing file is
 * that the rename or creation itself fails on a taken name.
 */
#include "shell/save/FileWriter.h"

#include "core/Errors.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <map>

namespace tarnwick::vyk {

namespace {

/// Gives up only when something takes every name as fast as one is tried.
constexpr int NAME_TRIES = 100;

/// The files "<kind>-<number>-<name>" beside the file, by number.
std::map<unsigned long, std::filesystem::path> Numbered(const std::filesystem::path& path, std::string_view kind) {
    const std::string prefix = fmt::format("{}-", kind);
    const std::string suffix = fmt::format("-{}", path.filename().string());
    std::map<unsigned long, std::filesystem::path> found;
    std::error_code failure;
    // An error while listing ends the loop without an exception, and what was found so far is
    // returned. The next number may then be too low, which the callers' further tries make up for.
    for (std::filesystem::directory_iterator entry(path.parent_path(), failure), end; !failure && entry != end;
         entry.increment(failure)) {
        const std::string name = entry->path().filename().string();
        // The length test leaves at least one character for the number and keeps prefix and suffix
        // from overlapping.
        if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix)) {
            continue;
        }
        const char* first = name.data() + prefix.size();
        const char* last = name.data() + name.size() - suffix.size();
        unsigned long number = 0;
        const auto [stop, error] = std::from_chars(first, last, number);
        // The whole middle must be a number: "rejected-12-save" gives 12 for a file named "save",
        // and "rejected-12a-save" is skipped.
        if (error == std::errc() && stop == last) {
            found.emplace(number, entry->path());
        }
    }
    return found;
}

std::filesystem::path NumberedName(const std::filesystem::path& path, std::string_view kind, unsigned long number) {
    return path.parent_path() / fmt::format("{}-{}-{}", kind, number, path.filename().string());
}

unsigned long NextNumber(const std::filesystem::path& path, std::string_view kind) {
    const auto numbered = Numbered(path, kind);
    // The map is sorted by number, so its last entry is the highest: after 3 and 7 comes 8, and
    // gaps are not filled.
    return numbered.empty() ? 1 : numbered.rbegin()->first + 1;
}

} // namespace

void FileWriter::SetAside(const std::filesystem::path& path) {
    unsigned long number = NextNumber(path, "rejected");
    for (int tried = 1;; ++tried, ++number) {
        if (Rename(path, NumberedName(path, "rejected", number), false) == 0 || errno == ENOENT) {
            break;
        }
        Check(errno == EEXIST && tried < NAME_TRIES, "set aside", path);
    }
    auto rejected = Numbered(path, "rejected");
    while (rejected.size() > REJECTED_KEPT) {
        // Only the name goes: a link is removed, never what it leads to, and a folder stays.
        unlink(rejected.begin()->second.c_str());
        // Leaves the map even if the unlink failed, so that the loop ends.
        rejected.erase(rejected.begin());
    }
}

void FileWriter::KeepCopy(const std::filesystem::path& path, std::string_view bytes) {
    unsigned long number = NextNumber(path, "kept");
    for (int tried = 1;; ++tried, ++number) {
        try {
            Create(NumberedName(path, "kept", number), bytes);
            return;
        } catch (const core::FileError& error) {
            // Only a taken name is worth another number; other failures go to the caller at once.
            if (error.Number != EEXIST || tried == NAME_TRIES) {
                throw;
            }
        }
    }
}

} // namespace tarnwick::vyk
