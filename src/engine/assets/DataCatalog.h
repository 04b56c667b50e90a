#pragma once

#include "core/DataAsset.h"
#include "core/Errors.h"

#include <map>
#include <memory>

namespace tarnwick::engine {

class AssetLibrary;

/// Owns the data assets. Each file under `assets/data/` is one JSON object from asset name to asset, whose "type" is a
/// registered class and whose other keys are its fields.
class DataCatalog {
public:
    /// Names the data files that the game is made of, a path a line, so that a missing one is named.
    static constexpr const char* FILE_LIST = "data/files.txt";

    struct File {
        std::string name;
        std::string text;
    };

    /// Reads every data file and then `drafts`, once. Returns a line for each listed file that is missing, each file
    /// that does not read and each asset that cannot be made; when there is none, a line for each field that does not
    /// read; and when all read, for each problem that an asset's Validate finds. The assets are fit for use only when
    /// there is no line.
    [[nodiscard]] std::vector<std::string> Load(const std::vector<File>& drafts = {});

    /// The paths in the file list, which is optional.
    static std::vector<std::string> ListedFiles(const AssetLibrary& library);

    /// Whether every data file was there and read, and every asset in them could be made. Until then a check that
    /// reads assets sees only what follows from the missing ones.
    bool HasEveryAsset() const { return hasEveryAsset; }

    core::DataAsset* Find(std::string_view name) const;

    /// Throws a DataError when there is no such asset of that type.
    template <class T> T& Get(std::string_view name) const {
        auto* asset = dynamic_cast<T*>(Find(name));
        if (asset == nullptr) {
            throw core::DataError("There is no " + std::string(core::TypeName<T>()) + " named " + std::string(name));
        }
        return *asset;
    }

    /// Every asset of that type, sorted by name.
    template <class T> std::vector<T*> All() const {
        std::vector<T*> found;
        for (const auto& entry : assets) {
            if (auto* match = dynamic_cast<T*>(entry.second.get())) {
                found.push_back(match);
            }
        }
        return found;
    }

private:
    std::map<std::string, std::unique_ptr<core::DataAsset>, std::less<>> assets;
    bool hasEveryAsset = false;
};

} // namespace tarnwick::engine
