/*
 * Shows the turn buttons beside the hero's floor and passes their clicks to the raid's input
 * controller. Two sources work together: the hero's view tells which floor to follow on the
 * screen, and the hero's model tells when a floor is entered, which decides whether the buttons
 * show. ButtonsDisabled gates both, and the raid's events switch it.
 */
#include "raid/ui/hud/RaidSectionTurnPanelController.h"

#include "engine/camera/Camera.h"
#include "engine/ui/Button.h"
#include "raid/scene/RaidInterfaces.h"
#include "rules/actor/HeroModel.h"
#include "rules/context/RaidDataContext.h"
#include "rules/context/RaidPlayerInputContext.h"
#include "rules/raid/CurrentRaid.h"
#include "rules/raid/RaidModel.h"
#include "rules/section/SectionService.h"
#include "shell/view/ObjectOf.h"

namespace tarnwick::vyk {

void RaidSectionTurnPanelController::Fields(core::FieldTable& fields) {
    BaseUIElementController::Fields(fields);
    fields.Required("buttonsPanel", buttonsPanel);
    fields.Required("turnLeftButton", turnLeftButton).Required("turnRightButton", turnRightButton);
    fields("buttonsPanelPositionOffsetY", buttonsPanelPositionOffsetY)("isButtonsDisabled", ButtonsDisabled);
}

void RaidSectionTurnPanelController::OnPlayerInputContextReady(ISceneController& controller) {
    BaseUIElementController::OnPlayerInputContextReady(controller);
    turnLeftButton->Clicked.Subscribe(this, [this] { Turn(-1); });
    turnRightButton->Clicked.Subscribe(this, [this] { Turn(1); });
    buttonsPanel->SetActive(false);
    FollowHero();
}

void RaidSectionTurnPanelController::FollowHero() {
    const auto views = sceneController->InputContext().Cast<RaidPlayerInputContext>();
    mainCamera = ObjectOf(views->Camera.Value()).GetComponent<engine::Camera>();
    views->Hero->EntersSection.Subscribe(this, [this](const core::Handle<ISectionView>& section) {
        // The floor is remembered even while the buttons are disabled, so that
        // EnableAndShowButtons has one to follow.
        sectionView = section;
        if (!ButtonsDisabled) {
            UpdateButtonsPanelPosition();
        }
    });
    views->Hero->LeavesSection.Subscribe(this, [this](const core::Handle<ISectionView>& /*section*/) {
        if (!ButtonsDisabled) {
            HideButtons();
        }
    });
    // Completing a tower disables the buttons; reaching the next one makes them available again.
    views->Hero->ReachedTower.Subscribe(this, [this](const core::Handle<ITowerView>& /*tower*/) { Enable(); });

    const auto context = CurrentRaid(Locator());
    context->Hero->EntersSection.Subscribe(this, &RaidSectionTurnPanelController::OnHeroEntersSection);
    context->Raid->HeroDefeated.Subscribe(this, &RaidSectionTurnPanelController::Disable);
    context->Raid->TowerCompleted.Subscribe(this, &RaidSectionTurnPanelController::Disable);
    context->Raid->TowerReset.Subscribe(this, &RaidSectionTurnPanelController::Enable);
}

void RaidSectionTurnPanelController::ShowButtons() {
    isShowRequested = true;
    const auto show = [this] {
        // Tested again here because the tower may have been completed, or the hero defeated, while
        // this waited in the queue.
        if (!ButtonsDisabled) {
            needToUpdatePosition = true;
            SwitchObjectAnimated(buttonsPanel, true, BUTTONS_ANIMATION_DURATION, true);
        }
    };
    Sequencer().EnqueueAnimation(
        code::ScriptAnimationProvider(show, 0, this, "Wrapper for RaidSectionTurnPanelController.ShowButtons"));
}

void RaidSectionTurnPanelController::HideButtons(bool immediate) {
    // The panel stops following first, so it stays in place while it is being hidden.
    needToUpdatePosition = false;
    // Hiding what is hidden would only keep the player waiting.
    if (std::exchange(isShowRequested, false)) {
        SwitchObjectAnimated(buttonsPanel, false, BUTTONS_ANIMATION_DURATION, immediate);
    }
}

void RaidSectionTurnPanelController::EnableAndShowButtons() {
    ButtonsDisabled = false;
    UpdateButtonsPanelPosition();
    ShowButtons();
}

void RaidSectionTurnPanelController::UpdateButtonsPanelPosition() const {
    if (!sectionView || !needToUpdatePosition) {
        return;
    }
    // The parent's scale turns canvas units into pixels: with a floor at height 400 on the screen,
    // an offset of 20 and a scale of 2, the panel goes to 440. Its x does not change.
    const float pixelsPerUnit = buttonsPanel->Parent()->WorldScale().y;
    engine::Vec3 position = buttonsPanel->Position();
    position.y =
        mainCamera->WorldToScreen(ObjectOf(sectionView).Position()).y + buttonsPanelPositionOffsetY * pixelsPerUnit;
    buttonsPanel->SetPosition(position);
}

void RaidSectionTurnPanelController::OnLateFrame() {
    // The floor's place on the screen shifts as the camera moves, so the height is worked out
    // again in each late frame.
    if (!ButtonsDisabled) {
        UpdateButtonsPanelPosition();
    }
}

void RaidSectionTurnPanelController::OnHeroEntersSection(const core::Handle<SectionModel>& section) {
    if (ButtonsDisabled) {
        return;
    }
    if (Service<SectionService>().IsSectionAbleToRotate(*section)) {
        ShowButtons();
    } else {
        // The buttons may still be up from the floor before, so a floor that cannot turn takes
        // them away.
        HideButtons();
    }
}

void RaidSectionTurnPanelController::Turn(int direction) const {
    if (!ButtonsDisabled) {
        SceneController<IRaidSceneController>()->PlayerInputController().TurnCurrentSection(direction);
    }
}

void RaidSectionTurnPanelController::Disable() {
    sectionView = nullptr;
    // Set before hiding, so that a show still waiting in the queue finds it and does nothing.
    ButtonsDisabled = true;
    HideButtons();
}

void RaidSectionTurnPanelController::Enable() {
    // The old floor is dropped, and nothing shows yet: the buttons return when the hero next
    // enters a floor that can turn.
    sectionView = nullptr;
    ButtonsDisabled = false;
}

} // namespace tarnwick::vyk
