/*
 * Answers a request for the next raid by throwing, and otherwise behaves as its base class does.
 */
#include "raid/scene/PredefinedRaidSceneController.h"

namespace tarnwick::vyk {

void PredefinedRaidSceneController::PlayNextRaid() {
    throw core::NotImplementedError();
}

} // namespace tarnwick::vyk
