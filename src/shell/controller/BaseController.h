#pragma once

#include "engine/scene/Component.h"
#include "rules/context/GameContext.h"
#include "shell/application/ApplicationController.h"

namespace tarnwick::vyk {

/// The root of the game's controllers, which gives them the application from their creation hook onwards.
class BaseController : public engine::Component {
public:
    static ApplicationController& App() { return ApplicationController::Instance(); }
    static code::SimpleLocator& Locator() { return App().AppLocator(); }

    /// Throws when the locator has no T.
    template <class T> static T& Service() { return *Locator().Get<T>(); }
    static GameContext& Game() { return Service<GameContext>(); }

    /// Only during a raid.
    static bool IsHeroAlive();
};

} // namespace tarnwick::vyk
