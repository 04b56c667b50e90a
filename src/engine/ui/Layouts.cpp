/*
 * Measures and places the children of a layout's object. The shared base gathers the children that
 * count and takes off the padding, then hands over to WidthOf, HeightOf and Place, which therefore
 * never get an empty list. Lines settle widths before heights and share out spare room along their
 * axis; grids work from the cell size and the number of columns. Nothing is cached, so each call
 * gathers the children afresh.
 */
#include "engine/ui/Layouts.h"

#include "engine/scene/SceneObject.h"

#include <numeric>

namespace tarnwick::engine {

void Layout::Fields(core::FieldTable& fields) {
    fields("padding", padding)("spacing", spacing)("align", align);
}

float Layout::PreferredWidth(std::optional<float> /*height*/) const {
    const Items items = GatherItems();
    return padding.Total().x + (items.empty() ? 0 : WidthOf(items));
}

// The given width includes the padding, which comes off before the children are measured.
float Layout::PreferredHeight(float width) const {
    const Items items = GatherItems();
    return padding.Total().y + (items.empty() ? 0 : HeightOf(items, width - padding.Total().x));
}

void Layout::Arrange(const Rect& area) const {
    if (const Items items = GatherItems(); !items.empty()) {
        Place(items, padding.Inside(area));
    }
}

bool Layout::Places(const RectTransform& child) {
    return child.Object().IsActiveSelf() && !child.IgnoresLayout && !child.Parts().isCanvas;
}

Layout::Items Layout::GatherItems() const {
    Items items;
    for (int index = 0; index < Object().ChildCount(); ++index) {
        RectTransform* child = RectTransform::Of(Object().Child(index));
        if (child != nullptr && Places(*child)) {
            items.push_back(child);
        }
    }
    return items;
}

void LineLayout::Fields(core::FieldTable& fields) {
    Layout::Fields(fields);
    fields("fill", fill);
}

float LineLayout::WidthOf(const Items& items) const {
    return Span(PreferredWidths(items), 0);
}

// Widths are fitted first, as in Place, because an item's height may depend on the width it really
// gets.
float LineLayout::HeightOf(const Items& items, float width) const {
    return Span(PreferredHeights(items, Fitted(items, PreferredWidths(items), 0, width)), 1);
}

void LineLayout::Place(const Items& items, const Rect& room) const {
    const Lengths widths = Fitted(items, PreferredWidths(items), 0, room.Size().x);
    const Lengths heights = Fitted(items, PreferredHeights(items, widths), 1, room.Size().y);
    const Rect line = Aligned(room, {Span(widths, 0), Span(heights, 1)}, align.share);
    float passed = 0;
    for (std::size_t at = 0; at < items.size(); ++at) {
        const Vec2 size{widths[at], heights[at]};
        Rect slot = Aligned(line, size, align.share);
        // Rows run from the left edge, columns down from the top, as y points up. With the top at
        // 200, spacing 10 and heights 50 and 30, the slots start at y 150 and 110.
        slot.min[axis] = axis == 0 ? line.min.x + passed : line.max.y - passed - size.y;
        slot.max = slot.min + size;
        items[at]->PlaceInSlot(slot);
        passed += size[axis] + spacing[axis];
    }
}

LineLayout::Lengths LineLayout::PreferredWidths(const Items& items) {
    Lengths widths;
    for (const RectTransform* item : items) {
        widths.push_back(item->PreferredWidth());
    }
    return widths;
}

LineLayout::Lengths LineLayout::PreferredHeights(const Items& items, const Lengths& widths) {
    Lengths heights;
    for (std::size_t at = 0; at < items.size(); ++at) {
        heights.push_back(items[at]->PreferredHeight(widths[at]));
    }
    return heights;
}

// Along the axis this is the sum and the gaps between, across it the largest length. The list must
// not be empty: it would have no largest length, and size() - 1 would wrap around.
float LineLayout::Span(const Lengths& lengths, int along) const {
    if (along != axis) {
        return std::ranges::max(lengths);
    }
    return std::accumulate(lengths.begin(), lengths.end(), spacing[axis] * static_cast<float>(lengths.size() - 1));
}

// Across the axis, an item with a size of its own keeps it, even beyond the room; the others fill
// the room or are cut down to it.
LineLayout::Lengths LineLayout::Fitted(const Items& items, Lengths lengths, int along, float room) const {
    if (along == axis) {
        Share(items, lengths, room);
        return lengths;
    }
    for (std::size_t at = 0; at < items.size(); ++at) {
        if (!items[at]->HasOwnSize(along)) {
            lengths[at] = items[at]->Limited(along, fill ? room : std::min(lengths[at], room));
        }
    }
    return lengths;
}

// Growers start from zero and split what the others leave: in a room of 300 with gaps of 20 in all
// and a fixed item of 100, Grow values 1 and 3 get 45 and 135. When room is short, shrinkable
// items lose the same proportion: 150 and 100 in a room of 200 without gaps become 120 and 80.
// What a limit adds or cuts is not shared out again.
void LineLayout::Share(const Items& items, Lengths& lengths, float room) const {
    float growth = 0;
    float yielding = 0;
    for (std::size_t at = 0; at < items.size(); ++at) {
        if (items[at]->Grow > 0) {
            growth += items[at]->Grow;
            lengths[at] = 0;
        } else if (items[at]->CanShrink(axis)) {
            yielding += lengths[at];
        }
    }
    const float spare = room - Span(lengths, axis);
    for (std::size_t at = 0; at < items.size(); ++at) {
        if (items[at]->Grow > 0) {
            lengths[at] = items[at]->Limited(axis, spare * items[at]->Grow / growth);
        } else if (spare < 0 && yielding > 0 && items[at]->CanShrink(axis)) {
            lengths[at] = items[at]->Limited(axis, lengths[at] * (1 + spare / yielding));
        }
    }
}

void GridLayout::Fields(core::FieldTable& fields) {
    Layout::Fields(fields);
    fields("cell", cell)("columns", columns);
}

float GridLayout::WidthOf(const Items& items) const {
    const auto count = static_cast<int>(items.size());
    return Span(columns > 0 ? std::min(columns, count) : count, 0);
}

float GridLayout::HeightOf(const Items& items, float width) const {
    const int across = ColumnsIn(width);
    // Rounds up: 7 items in 3 columns need (7 + 2) / 3 = 3 rows.
    return Span((static_cast<int>(items.size()) + across - 1) / across, 1);
}

void GridLayout::Place(const Items& items, const Rect& room) const {
    const auto count = static_cast<int>(items.size());
    const int across = ColumnsIn(room.Size().x);
    const float top = Aligned(room, {0, HeightOf(items, room.Size().x)}, align.share).max.y;
    for (int at = 0; at < count; ++at) {
        const int row = at / across;
        // A last row that is not full is aligned by itself.
        const float left = Aligned(room, {Span(std::min(across, count - row * across), 0), 0}, align.share).min.x;
        // With cells of 100, spacing 10 and 3 columns, item 4 is in row 1, column 1, so its corner
        // is at left + 110, top - 210.
        const Vec2 corner = Vec2(left, top - cell.y) + Vec2(at % across, -row) * (cell + spacing);
        items[static_cast<std::size_t>(at)]->PlaceInSlot({corner, corner + cell});
    }
}

int GridLayout::ColumnsIn(float width) const {
    constexpr float SLACK = 0.01F;
    // The last cell needs no spacing after it, so one spacing is added to the width: 320 holds
    // (320 + 10) / 110 = 3 cells of 100. The slack keeps a rounding error from losing a column
    // that just fits, and the lower bound keeps the divisor positive.
    const float fitting = (width + spacing.x + SLACK) / std::max(1.0F, cell.x + spacing.x);
    return columns > 0 ? columns : std::max(1, static_cast<int>(fitting));
}

float GridLayout::Span(int cells, int axis) const {
    return static_cast<float>(cells) * (cell[axis] + spacing[axis]) - spacing[axis];
}

} // namespace tarnwick::engine
