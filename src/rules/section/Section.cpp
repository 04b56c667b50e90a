/*
 * Turns a floor's ring of rooms and prints it, keeping each room's Column equal to its index in
 * Rooms after a turn.
 */
#include "rules/section/Section.h"

#include <algorithm>

namespace tarnwick::vyk {

void Section::TurnRing(bool toTheRight) {
    const int count = static_cast<int>(Rooms.size());
    if (count == 0) {
        return;
    }
    // To the right, the last room wraps to column 0: A B C becomes C A B.
    std::rotate(Rooms.begin(), toTheRight ? Rooms.end() - 1 : Rooms.begin() + 1, Rooms.end());
    // With four rooms, a fourth turn either way, 3 + 1 or -3 - 1, gives 0 again.
    Turns = (Turns + (toTheRight ? 1 : -1)) % count;
    for (int column = 0; column < count; ++column) {
        Rooms[column]->Column = column;
    }
}

std::string Section::ToString() const {
    constexpr auto SEPARATOR = " | ";
    std::string text = SEPARATOR;
    for (const auto& room : Rooms) {
        text += room->ToString() + SEPARATOR;
    }
    return text;
}

} // namespace tarnwick::vyk
