/*
 * Joins the actors' texts with commas, in fight order; no actors give an empty string.
 */
#include "rules/room/Room.h"

namespace tarnwick::vyk {

std::string Room::ToString() const {
    std::string text;
    for (const auto& actor : Actors) {
        text += (text.empty() ? "" : ",") + actor->ToString();
    }
    return text;
}

} // namespace tarnwick::vyk
