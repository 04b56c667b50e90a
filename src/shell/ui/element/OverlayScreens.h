#pragma once

#include "shell/ui/element/BaseUIElementController.h"

namespace tarnwick::engine {
class Button;
} // namespace tarnwick::engine

namespace tarnwick::vyk {

class BaseUIItemsPanelController;

/// An element in front of an overlay that dims the game: the overlay comes before it, and goes after it.
class BaseUIElementWithBgOverlayController : public BaseUIElementController {
public:
    void Fields(core::FieldTable& fields) override;

    /// Always takes VISIBILITY_DURATION and notifies the sequencer; only a show can be immediate. ChangeVisibility is
    /// raised for the overlay too.
    void SwitchUIAnimated(bool isVisible, float duration = VISIBILITY_DURATION, bool immediate = false,
                          bool skipStartNotification = false) override;

protected:
    /// Empty without an overlay, or when it has no button.
    core::Handle<engine::Button> OverlayButton() const;

    core::Handle<engine::SceneObject> backgroundOverlay;
};

/// A screen that its close button, or a tap on its overlay, closes.
class BaseUIScreenWithBgOverlayController : public BaseUIElementWithBgOverlayController {
public:
    void Fields(core::FieldTable& fields) override;

    /// Offers "Close" to further buttons.
    void Calls(engine::CallTable& calls) override;
    void OnPlayerInputContextReady(ISceneController& controller) override;

    virtual void Close();

protected:
    /// Replaces the listeners of both buttons with Close.
    void InitCloseButtons();

    core::Handle<engine::Button> closeButton;
};

/// A screen with a list of rows.
class BaseUIItemsScreenWithBgOverlayController : public BaseUIScreenWithBgOverlayController {
public:
    void Fields(core::FieldTable& fields) override;

protected:
    core::Handle<BaseUIItemsPanelController> itemsPanel;
};

} // namespace tarnwick::vyk
