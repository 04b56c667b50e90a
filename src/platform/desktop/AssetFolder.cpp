/*
 * Lists, reads and opens the files under one root folder, which has to exist when the object is
 * made. Read and Open work alike: a RegularFileReader tries the path under the root with the size
 * limit, and IsAbsent then sorts the outcome into found, absent or an exception. Listed paths are
 * relative to the root, so they can be passed straight back to Read and Open.
 */
#include "platform/desktop/AssetFolder.h"

#include "core/Errors.h"
#include "core/RegularFile.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>

namespace tarnwick::platform {

namespace {

std::filesystem::path ProgramFolder() {
    // SDL hands over the string, to be freed with SDL_free; when it has none, the current folder
    // serves.
    const std::unique_ptr<char, void (*)(void*)> programFolder(SDL_GetBasePath(), SDL_free);
    return programFolder ? programFolder.get() : ".";
}

/// Whether nothing is at the path; throws a DataError that names the asset when something is there that was not read.
bool IsAbsent(const std::string& path, const core::FileContents& contents) {
    switch (contents.outcome) {
    case core::FileContents::Outcome::READ:
        return false;
    case core::FileContents::Outcome::ABSENT:
        return true;
    default:
        throw core::DataError(fmt::format("{}: the file cannot be read ({})", path, contents.failure));
    }
}

} // namespace

AssetFolder::AssetFolder() : AssetFolder(ProgramFolder() / "assets") {}

AssetFolder::AssetFolder(std::filesystem::path root) : root(std::move(root)) {
    // The parameter of the same name has been moved from, so the check has to name the member.
    if (!std::filesystem::is_directory(this->root)) {
        throw core::DataError("The game's files are missing: there is no folder " + this->root.string());
    }
}

std::vector<std::string> AssetFolder::List() const {
    std::vector<std::string> paths;
    // A link to a folder is neither listed nor followed.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_directory()) {
            paths.push_back(entry.path().lexically_relative(root).generic_string());
        }
    }
    // The file system gives its entries in no set order.
    std::ranges::sort(paths);
    return paths;
}

std::optional<std::string> AssetFolder::Read(const std::string& path) const {
    core::FileContents contents = core::RegularFileReader().TryRead(root / path, LARGEST_ASSET);
    if (IsAbsent(path, contents)) {
        return std::nullopt;
    }
    return std::move(contents.bytes);
}

std::unique_ptr<core::FilePart> AssetFolder::Open(const std::string& path) const {
    core::OpenedFile opened = core::RegularFileReader().TryOpen(root / path, LARGEST_ASSET);
    if (IsAbsent(path, opened.why)) {
        return nullptr;
    }
    return std::move(opened.file);
}

} // namespace tarnwick::platform
