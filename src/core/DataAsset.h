#pragma once

#include "core/Fields.h"

#include <string>
#include <vector>

namespace tarnwick::core {

/// A named object of editor data, read from `assets/data/`. Assets live as long as the engine, so they are referred to
/// by plain pointers: a field of type `T*` is read as the name of an asset that is a T.
class DataAsset {
public:
    DataAsset() = default;
    DataAsset(const DataAsset&) = delete;
    DataAsset& operator=(const DataAsset&) = delete;
    virtual ~DataAsset() = default;

    /// Lists the authored fields. Their initial values are zero, empty or none.
    virtual void Fields(FieldTable& /*fields*/) {}

    /// Runs once, when the fields of every asset have been read.
    virtual void OnLoaded() {}

    /// Adds a line for each thing that the fields allow but the game does not. Runs after every OnLoaded.
    virtual void Validate(std::vector<std::string>& /*problems*/) const {}

    std::string AssetName;
    /// The file that holds it, such as "data/items.json".
    std::string AssetFile;
};

template <class T> struct Codec<T*> {
    static void Read(const JsonReader& reader, T*& reference) {
        reference = nullptr;
        if (reader.IsNull()) {
            return;
        }
        DataAsset* asset = reader.Context().FindAsset(reader.String());
        if (asset == nullptr) {
            reader.Fail("there is no asset \"" + reader.String() + "\"");
        }
        reference = dynamic_cast<T*>(asset);
        if (reference == nullptr) {
            reader.Fail("the asset \"" + reader.String() + "\" is not a " + std::string(TypeName<T>()));
        }
    }
};

} // namespace tarnwick::core
