/*
 * Shows the defeat screen: it refreshes the next-raid button, runs the base transition, then
 * starts the button timer and the effects, which a tower reset stops again.
 */
#include "raid/ui/screens/RaidFailScreenController.h"

namespace tarnwick::vyk {

void RaidFailScreenController::Fields(core::FieldTable& fields) {
    BaseRaidResultScreenController::Fields(fields);
    fields.Required("resetActiveRaidTowerButton", resetActiveRaidTowerButton).Required("raidFailFX", raidFailFX);
}

void RaidFailScreenController::SwitchAndOverlayUIAnimated(bool isVisible, float duration) {
    UpdateNextRaidButton();
    BaseRaidResultScreenController::SwitchAndOverlayUIAnimated(isVisible, duration);
    timedRevealingButtons->StartTimer();
    raidFailFX->Effects.Play();
}

void RaidFailScreenController::OnResetActiveRaidTower() {
    raidFailFX->Effects.StopVFX();
    SwitchElementAnimated(false, VISIBILITY_DURATION, true);
    // Nothing in this class turns the button on again, so the offer is gone after one use.
    resetActiveRaidTowerButton->SetActive(false);
}

} // namespace tarnwick::vyk
