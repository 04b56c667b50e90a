#pragma once

#include "shell/ui/element/BaseUIElementController.h"

namespace tarnwick::engine {
class Button;
class Camera;
} // namespace tarnwick::engine

namespace tarnwick::vyk {

class ISectionView;
class SectionModel;

/// The two buttons that turn the hero's floor. They stay level with it, and show only while it can turn.
class RaidSectionTurnPanelController : public BaseUIElementController {
public:
    static constexpr float BUTTONS_ANIMATION_DURATION = 0.1F;

    void Fields(core::FieldTable& fields) override;
    void OnPlayerInputContextReady(ISceneController& controller) override;

    /// Once the animations that are queued by now have played.
    void ShowButtons();
    void HideButtons(bool immediate = false);
    void EnableAndShowButtons();
    void UpdateButtonsPanelPosition() const;

    /// While it is set, the buttons do not show, follow or answer.
    bool ButtonsDisabled = false;

protected:
    void OnLateFrame() override;

private:
    void FollowHero();
    void OnHeroEntersSection(const core::Handle<SectionModel>& section);
    void Turn(int direction) const;
    void Disable();
    void Enable();

    core::Handle<engine::SceneObject> buttonsPanel;
    core::Handle<engine::Button> turnLeftButton;
    core::Handle<engine::Button> turnRightButton;
    /// In canvas units, above the floor's own place on the screen.
    float buttonsPanelPositionOffsetY = 0;
    core::Handle<engine::Camera> mainCamera;
    core::Handle<ISectionView> sectionView;
    bool needToUpdatePosition = false;
    /// The buttons show, or will when the queue gets to them.
    bool isShowRequested = false;
};

} // namespace tarnwick::vyk
