/*
 * Compares the .json files under data/ with the catalog's list and reports those it leaves out;
 * the opposite case, a listed name without a file, is not looked at here.
 */
#include "app/validation/Validation.h"

#include <fmt/core.h>

namespace tarnwick::vyk {

Problems CheckDataFileList() {
    const engine::AssetLibrary& assets = engine::Engine::Current().Assets;
    const auto listed = engine::DataCatalog::ListedFiles(assets);
    Problems problems;
    for (const auto& path : assets.List("data/", ".json")) {
        if (std::ranges::count(listed, path) == 0) {
            problems.push_back(fmt::format("{}: it is not in {}, which names the game's data files", path,
                                           engine::DataCatalog::FILE_LIST));
        }
    }
    return problems;
}

} // namespace tarnwick::vyk
