/*
 * Prints a tower by writing each row's number before its section's text, counting down to row 0.
 */
#include "rules/tower/Tower.h"

namespace tarnwick::vyk {

std::string Tower::ToString() const {
    std::string text;
    for (int row = static_cast<int>(Sections.size()) - 1; row >= 0; --row) {
        text += std::to_string(row) + SectionAt(row).ToString() + "\n";
    }
    return text;
}

} // namespace tarnwick::vyk
