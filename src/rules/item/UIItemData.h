#pragma once

#include <string>

namespace tarnwick::vyk {

/// What one row of a UI list shows.
struct UIItemData {
    /// The address of a sprite; may be empty.
    std::string Icon{};
    /// A localisation key unless SkipNameI18n is set.
    std::string Name{};
    /// A localisation key unless SkipDescriptionI18n is set.
    std::string Description{};
    /// The address of the row's template; empty for the list's own.
    std::string RowTemplate{};
    bool SkipNameI18n = false;
    bool SkipDescriptionI18n = false;
};

} // namespace tarnwick::vyk
