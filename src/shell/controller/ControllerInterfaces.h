#pragma once

#include "core/Handle.h"
#include "core/Signal.h"
#include "rules/context/ShopContext.h"

namespace tarnwick::vyk {

// Derive from these virtually, so that a scene's own interface and the base classes share them.

/// The one controller of a scene that starts it and holds its contexts.
class ISceneController {
public:
    virtual ~ISceneController() = default;

    /// Both are empty until recorded. Cast them to the scene's own kind.
    virtual core::Handle<core::Owner> InputContext() const = 0;
    virtual core::Handle<core::Owner> DataContext() const = 0;
};

/// Opens the shop, or explains that it is still locked.
class IShopAwareController {
public:
    virtual ~IShopAwareController() = default;

    virtual void ShowShop(ShopLayout shopLayout = ShopLayout::NONE) = 0;
};

/// Is linked to its scene's controller once the scene's views are all there.
class ISceneAwareController {
public:
    virtual ~ISceneAwareController() = default;

    virtual void OnPlayerInputContextReady(ISceneController& controller) = 0;
};

/// The root of a scene's UI.
class IUIController : public virtual ISceneAwareController {
public:
    /// Closes or opens the loading curtain; `onComplete`, which may be empty, runs once it has moved.
    virtual void ToggleLoading(bool on, core::Action onComplete) = 0;
};

/// Turns a scene's gestures into moves.
class IPlayerInputController : public virtual ISceneAwareController {
public:
    virtual bool IsInputEnabled() const = 0;
};

} // namespace tarnwick::vyk
