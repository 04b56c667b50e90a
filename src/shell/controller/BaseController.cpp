/*
 * Answers from the raid service, which the application's locator has to hold.
 */
#include "shell/controller/BaseController.h"

#include "rules/raid/RaidService.h"

namespace tarnwick::vyk {

bool BaseController::IsHeroAlive() {
    return Service<RaidService>().IsCurrentHeroAlive();
}

} // namespace tarnwick::vyk
