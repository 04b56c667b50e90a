#pragma once

#include "engine/device/Device.h"
#include "engine/scene/Roster.h"
#include "engine/ui/PointerRouter.h"

namespace tarnwick::engine {

class Canvas;
class RectTransform;
class TextInput;
struct DrawList;
struct Types;

/// Lays out, draws and touches the canvases; a system of the engine.
class UISystem {
public:
    UISystem();

    static UISystem& Current();

    /// Hands this frame's fingers and typing to the UI, and marks the fingers that start over it.
    void HandleInput(const std::vector<DeviceEvent>& events);
    /// Lays out what has changed, which is usually nothing.
    void LayOut();
    void Draw(DrawList& frame);

    /// The foremost UI that takes touches at that pixel; empty where a touch goes to the scene.
    TouchHit HitTest(Vec2 pixel);
    /// A pixel of the screen at which a touch reaches that object; nothing when it is hidden, covered or out of reach.
    std::optional<Vec2> FindTouchPoint(const SceneObject& target);

    /// The screen that the canvases are laid out for.
    const Screen& GetScreen() const { return screen; }

    Handle<TextInput> Focus() const { return focus; }
    void SetFocus(Handle<TextInput> input);

    /// How many pixels a finger moves before it drags.
    int DragThreshold = 10;

private:
    friend class Canvas;
    friend class RectTransform;

    void FollowScreen();
    void LayOutStaleRoots();
    void HandleTyping(const std::vector<DeviceEvent>& events);

    Screen screen;
    Roster<Canvas> screenCanvases;
    Roster<Canvas> worldCanvases;
    std::vector<Handle<RectTransform>> staleRoots;
    PointerRouter pointers;
    Handle<TextInput> focus;
};

void RegisterUITypes(Types& types);

} // namespace tarnwick::engine
