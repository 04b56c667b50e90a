#include "platform/desktop/AssetFolder.h"

#include "core/Errors.h"
#include "core/RegularFile.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>

namespace tarnwick::platform {

namespace {

std::filesystem::path ProgramFolder() {
    const std::unique_ptr<char, void (*)(void*)> programFolder(SDL_GetBasePath(), SDL_free);
    return programFolder ? programFolder.get() : ".";
}

} // namespace

AssetFolder::AssetFolder() : AssetFolder(ProgramFolder() / "assets") {}

AssetFolder::AssetFolder(std::filesystem::path root) : root(std::move(root)) {
    if (!std::filesystem::is_directory(this->root)) {
        throw core::DataError("The game's files are missing: there is no folder " + this->root.string());
    }
}

std::vector<std::string> AssetFolder::List() const {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_directory()) {
            paths.push_back(entry.path().lexically_relative(root).generic_string());
        }
    }
    std::ranges::sort(paths);
    return paths;
}

std::optional<std::string> AssetFolder::Read(const std::string& path) const {
    core::FileContents contents = core::RegularFileReader().TryRead(root / path, LARGEST_ASSET);
    switch (contents.outcome) {
    case core::FileContents::Outcome::READ:
        return std::move(contents.bytes);
    case core::FileContents::Outcome::ABSENT:
        return std::nullopt;
    default:
        throw core::DataError(fmt::format("{}: the file cannot be read ({})", path, contents.failure));
    }
}

} // namespace tarnwick::platform
