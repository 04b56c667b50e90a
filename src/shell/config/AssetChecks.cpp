#include "shell/config/AssetChecks.h"

namespace tarnwick::vyk {

AssetChecks& AssetChecks::That(bool holds, std::string_view field, std::string_view problem) {
    if (!holds) {
        problems->push_back(fmt::format("{} {}", field, problem));
    }
    return *this;
}

AssetChecks& AssetChecks::IsSet(std::string_view field, const void* reference) {
    return That(reference != nullptr, field, "is not set");
}

AssetChecks& AssetChecks::IsSet(std::string_view field, const std::string& text) {
    return That(!text.empty(), field, "is not set");
}

AssetChecks& AssetChecks::Range(std::string_view name, int min, int max) {
    return That(min <= max, fmt::format("min{}", name), fmt::format("is above max{}", name));
}

AssetChecks& AssetChecks::Items(std::string_view field, const ItemTable& table) {
    std::set<const GameItem*> seen;
    for (const auto& [item, amount] : table) {
        if (item == nullptr) {
            That(false, field, "has a row without an item");
        } else {
            That(seen.insert(item).second, field, fmt::format("lists the item with id {} twice", item->Id));
        }
    }
    return *this;
}

AssetChecks& AssetChecks::NewId(std::string_view field, code::EntityId id, std::set<code::EntityId>& seen) {
    return That(seen.insert(id).second, field, fmt::format("uses the id {} twice", id));
}

} // namespace tarnwick::vyk
