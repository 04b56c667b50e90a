#pragma once

#include "shell/controller/BaseFXController.h"
#include "shell/ui/element/BaseUIElementController.h"

namespace tarnwick::vyk {

/// An element with an effect of particles and UI sounds.
class BaseUIFXController : public BaseUIElementController {
public:
    void Fields(core::FieldTable& fields) override {
        BaseUIElementController::Fields(fields);
        fields("effects", Effects);
    }

    void OnPlayerInputContextReady(ISceneController& controller) override {
        BaseUIElementController::OnPlayerInputContextReady(controller);
        InitEffects();
    }

    /// For an element that belongs to no scene's tree.
    void InitEffects() { Effects.Init(Locator(), true); }

    BaseFXController Effects;
};

} // namespace tarnwick::vyk
