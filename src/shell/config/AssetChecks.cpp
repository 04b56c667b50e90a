/*
 * Turns failed checks on asset fields into lines of text in a list that the caller owns. The other
 * checks end in That, which adds a line on failure and returns the object, so that checks can be
 * chained and a failed one does not stop those after it. The list has to outlive the object, which
 * keeps only a pointer to it.
 */
#include "shell/config/AssetChecks.h"

#include "rules/generation/TowerShape.h"
#include "rules/item/ItemAmount.h"

#include <limits>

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

AssetChecks& AssetChecks::Within(std::string_view field, long long value, long long least, long long most) {
    return That(least <= value && value <= most, field, fmt::format("is {}, not {} to {}", value, least, most));
}

AssetChecks& AssetChecks::Range(std::string_view name, int min, int max) {
    return That(min <= max, fmt::format("min{}", name), fmt::format("is above max{}", name));
}

AssetChecks& AssetChecks::Range(std::string_view name, int min, int max, int least, int most) {
    // The list may already hold problems from other checks, so only growth since this point
    // counts. For bounds of 0 to 10, the pair 5 and 20 gives one line, about the maximum; 5 and 3
    // are both within bounds, and give the line about their order.
    const std::size_t before = problems->size();
    Within(fmt::format("min{}", name), min, least, most).Within(fmt::format("max{}", name), max, least, most);
    // One fault is one line: a maximum out of bounds is not also reported as below its minimum.
    return problems->size() == before ? Range(name, min, max) : *this;
}

AssetChecks& AssetChecks::Drawable(std::string_view name, int min, int max, std::string_view at) {
    // Tested first because the maximum + 1 does not fit in an int here. For other values, a
    // minimum of 6 with a maximum of 5 passes, while 7 with 5 is reported.
    if (max == std::numeric_limits<int>::max()) {
        return That(false, fmt::format("{}max{}", at, name),
                    "is the largest 32-bit number, and a draw needs one above it");
    }
    return That(DrawBounds{min, max}.CanDraw(), fmt::format("{}min{}", at, name),
                fmt::format("is {}, more than max{} + 1", min, name));
}

AssetChecks& AssetChecks::Items(std::string_view field, const ItemTable& table, long long factor) {
    std::set<const GameItem*> seen;
    for (std::size_t row = 0; row < table.size(); ++row) {
        const auto& [item, amount] = table[row];
        if (item == nullptr) {
            That(false, field, "has a row without an item");
        } else {
            // Items are compared by address. A row without an item skips this test, but its amount
            // is still checked below.
            That(seen.insert(item).second, field, fmt::format("lists the item with id {} twice", item->Id));
        }
        const std::string amountField = fmt::format("{}[{}].v", field, row);
        if (factor == 1) {
            Within(amountField, amount, 0, LARGEST_AMOUNT);
        } else {
            // Dividing the limit avoids the overflow that multiplying the amount could cause. Were
            // the limit 100 and the factor 3, 33 would pass and 34 would not. The factor must not
            // be 0.
            That(0 <= amount && amount <= LARGEST_AMOUNT / factor, amountField,
                 fmt::format("is {}, not 0 to {} for {} times as much", amount, LARGEST_AMOUNT / factor, factor));
        }
    }
    return *this;
}

// The insertion is both test and record, so passing the same set for several lists makes ids
// distinct across all of them.
AssetChecks& AssetChecks::NewId(std::string_view field, code::EntityId id, std::set<code::EntityId>& seen) {
    return That(seen.insert(id).second, field, fmt::format("uses the id {} twice", id));
}

} // namespace tarnwick::vyk
