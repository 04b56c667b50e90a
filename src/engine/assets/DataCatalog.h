#pragma once

#include "core/DataAsset.h"
#include "core/Errors.h"

#include <map>
#include <memory>

namespace tarnwick::engine {

/// Owns the data assets. Each file under `assets/data/` is one JSON object from asset name to asset, whose "type" is a
/// registered class and whose other keys are its fields.
class DataCatalog {
public:
    struct File {
        std::string name;
        std::string text;
    };

    /// Reads every data file and then `drafts`, once. Returns a line for each error in them or, when they all read,
    /// for each problem that an asset's Validate finds; the assets are fit for use only when there is none.
    [[nodiscard]] std::vector<std::string> Load(const std::vector<File>& drafts = {});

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
};

} // namespace tarnwick::engine
