#include "raid/figure/DoorstepBadge.h"

#include "raid/figure/BadgeLayout.h"

namespace tarnwick::vyk {

// He arrives at the door between two frames, so his number is there at once rather than gliding down from his head.
void DoorstepBadge::OnFrame() {
    const bool isBefore = !Object().GetComponentInParents<BadgeLayout>();
    if (std::exchange(isBeforeTower, isBefore) == isBefore) {
        return;
    }
    if (isBefore) {
        Object().GetComponent<NumberBadge>()->Place({.offset = {0, -drop}});
    }
    tail->SetActive(!isBefore);
}

} // namespace tarnwick::vyk
