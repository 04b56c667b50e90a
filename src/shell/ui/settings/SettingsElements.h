#pragma once

#include "shell/ui/element/BaseUIElementController.h"

namespace tarnwick::engine {
class Text;
} // namespace tarnwick::engine

namespace tarnwick::vyk {

/// Makes the button on its object open the settings.
class GameSettingsButtonController : public BaseUIElementController {
public:
    void OnPlayerInputContextReady(ISceneController& controller) override;
};

/// Shows the game's version.
class AppVersionController : public BaseUIElementController {
public:
    void Fields(core::FieldTable& fields) override;

protected:
    void OnCreate() override;

private:
    core::Handle<engine::Text> appVersionText;
};

/// Makes the button on its object open another of our games in the store; without an address it hides.
class OurGameButtonController : public BaseUIElementController {
public:
    void Fields(core::FieldTable& fields) override;

protected:
    void OnCreate() override;

private:
    std::string androidGameURL;

    /// Authored, but not opened on any platform yet.
    std::string iosGameURL;
};

} // namespace tarnwick::vyk
