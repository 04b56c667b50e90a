#pragma once

#include "core/DataAsset.h"
#include "engine/assets/AssetReferences.h"
#include "framework/pair/Pair.h"

namespace tarnwick::code {

/// Says which file holds each locale's texts.
class I18nDatabaseSO : public core::DataAsset {
public:
    void Fields(core::FieldTable& fields) override { fields("database", database); }
    void Validate(std::vector<std::string>& problems) const override;

    /// Empty for a locale that is not listed.
    engine::FileAddress GetI18nAssetByLocale(std::string_view locale) const;

    std::vector<Pair<std::string, engine::FileAddress>> database;
};

/// A place in the editor data for localisation settings, of which there are none.
class I18nManagerHelper : public core::DataAsset {};

} // namespace tarnwick::code
