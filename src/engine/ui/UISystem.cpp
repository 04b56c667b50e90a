/*
 * Lays out, hit-tests and draws two rosters of canvases, one on the screen and one in the world.
 * Drawing runs from back to front and touching from front to back over the same order, so a touch
 * reaches what is seen on top. Layout is lazy: stale roots wait in a list that LayOut empties, and
 * hit tests call it first to work on current positions. Draw does not call it, so LayOut has to
 * run before drawing.
 */
#include "engine/ui/UISystem.h"

#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/input/Gestures.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Painter.h"
#include "engine/ui/TextBatcher.h"
#include "engine/ui/TextInput.h"

#include <tuple>

namespace tarnwick::engine {

namespace {

/// Sorts canvases of one space from the back to the front; `eye` matters only in the world.
std::vector<Canvas*> BackToFront(std::vector<Canvas*> canvases, Vec3 eye) {
    // Tuples compare from left to right, so distance only decides between canvases of equal layer
    // and order. It is negated to put the farthest first: distances 5 and 2 become -5 and -2. Full
    // ties keep the roster's order.
    std::ranges::stable_sort(canvases, {}, [eye](const Canvas* canvas) {
        const float distance = canvas->WorldSpace ? glm::distance(canvas->Object().Position(), eye) : 0;
        return std::tuple(canvas->OnTop, canvas->SortingOrder, -distance);
    });
    return canvases;
}

std::optional<TouchHit> HitForemost(const std::vector<Canvas*>& backToFront, Vec2 pixel) {
    for (auto canvas = backToFront.rbegin(); canvas != backToFront.rend(); ++canvas) {
        if (auto hit = HitTestCanvas(**canvas, pixel)) {
            return hit;
        }
    }
    return std::nullopt;
}

} // namespace

UISystem::UISystem() : screen(Engine::Current().GetDevice().GetScreen()) {}

UISystem& UISystem::Current() {
    return Engine::Current().System<UISystem>();
}

void UISystem::HandleInput(const std::vector<DeviceEvent>& events) {
    Gestures& gestures = Engine::Current().System<Gestures>();
    // A copy, since a handler may cancel the gestures.
    const std::vector<Finger> fingers = gestures.Fingers();
    // Known fingers move before new ones begin. What their handlers change is taken into account
    // below, since each HitTest lays out again.
    pointers.Follow(fingers, static_cast<float>(DragThreshold));
    for (const Finger& finger : fingers) {
        if (!finger.Down) {
            continue;
        }
        const TouchHit hit = HitTest(finger.ScreenPosition);
        // A touch anywhere but on the focused input ends the typing, also one that hits no UI.
        if (focus && hit.receiver.Get() != &focus->Object()) {
            SetFocus(nullptr);
        }
        // The object decides here, not the receiver: UI that nobody listens to still keeps the
        // touch from counting as one on the scene.
        if (hit.object) {
            gestures.MarkStartedOverUI(finger.Id);
            pointers.Begin(finger, hit);
        }
    }
    // Comes after the touches, so that this frame's typing follows the focus they leave behind.
    HandleTyping(events);
}

void UISystem::LayOut() {
    // Goes first, so that rectangles made stale by a new screen size are laid out in the same
    // call.
    FollowScreen();
    LayOutStaleRoots();
}

void UISystem::Draw(DrawList& frame) {
    auto& batcher = Engine::Current().System<TextBatcher>();
    if (frame.view) {
        CameraView& view = *frame.view;
        std::vector<Canvas*> seen;
        for (Canvas* canvas : worldCanvases.Members()) {
            if (view.Sees({Vec3(0), Vec3(canvas->Reach())}, canvas->Object().WorldMatrix())) {
                // Only canvases in view are turned to the camera, and before they are painted.
                canvas->Face(view.rotation);
                seen.push_back(canvas);
            }
        }
        for (const Canvas* canvas : BackToFront(std::move(seen), view.position)) {
            Painter::Paint(*canvas, canvas->OnTop ? view.topLabels : view.labels, &view);
        }
        // Each list is regrouped once all its canvases are in it, with the matrix that belongs to
        // its space; the overlay below uses the identity.
        batcher.Regroup(view.labels, view.viewProjection);
        batcher.Regroup(view.topLabels, view.viewProjection);
    }
    for (const Canvas* canvas : BackToFront(screenCanvases.Members(), Vec3(0))) {
        Painter::Paint(*canvas, frame.overlay, nullptr);
    }
    batcher.Regroup(frame.overlay, Mat4(1));
}

TouchHit UISystem::HitTest(Vec2 pixel) {
    LayOut();
    auto hit = HitForemost(BackToFront(screenCanvases.Members(), Vec3(0)), pixel);
    // World canvases are tried only when no screen canvas was hit, and cannot be hit without a
    // main camera.
    if (const auto camera = Camera::Main(); camera && !hit) {
        hit = HitForemost(BackToFront(worldCanvases.Members(), camera->Object().Position()), pixel);
    }
    return hit.value_or(TouchHit{});
}

std::optional<Vec2> UISystem::FindTouchPoint(const SceneObject& target) {
    LayOut();
    const RectTransform* rect = RectTransform::Of(target);
    const auto span = rect != nullptr && target.IsActiveInHierarchy() ? rect->ScreenRect() : std::nullopt;
    if (!span) {
        return std::nullopt;
    }
    // A target that handles pointers must be the receiver of the touch; for any other it is enough
    // to be the object hit.
    const bool listens = static_cast<bool>(target.GetComponent<IPointerHandler>());
    // Tries up to 25 points, the centre first. For a span from (100, 200) of size (200, 100) these
    // are (200, 250), then (200, 230), as the height varies fastest.
    constexpr std::array SHARES{0.5F, 0.3F, 0.7F, 0.1F, 0.9F};
    for (const float across : SHARES) {
        for (const float upwards : SHARES) {
            const Vec2 pixel = span->min + span->Size() * Vec2(across, upwards);
            // Points off the screen count as misses, so a target that is partly outside can still
            // be found.
            const TouchHit hit = Rect{Vec2(0), screen.size}.Contains(pixel) ? HitTest(pixel) : TouchHit{};
            if ((listens ? hit.receiver : hit.object).Get() == &target) {
                return pixel;
            }
        }
    }
    return std::nullopt;
}

void UISystem::SetFocus(Handle<TextInput> input) {
    focus = std::move(input);
    // Text input on the device is on exactly when an input has the focus; an empty handle turns it
    // off.
    Engine::Current().GetDevice().SetTextInput(static_cast<bool>(focus));
}

void UISystem::FollowScreen() {
    Engine& engine = Engine::Current();
    // The new screen is stored before anything is invalidated or aligned, so code that reads
    // GetScreen meanwhile gets the new one.
    const Screen before = std::exchange(screen, engine.GetDevice().GetScreen());
    if (before.size != screen.size || before.safeArea != screen.safeArea) {
        for (const auto& root : engine.Scenes.Roots()) {
            for (const auto& rect : root->GetComponentsInChildren<RectTransform>(true)) {
                rect->Invalidate();
            }
        }
    }
    for (Canvas* canvas : screenCanvases.Members()) {
        canvas->Align();
    }
}

void UISystem::LayOutStaleRoots() {
    // The list is read anew each time, so roots added during a layout are handled too.
    while (!staleRoots.empty()) {
        const Handle<RectTransform> root = std::move(staleRoots.back());
        staleRoots.pop_back();
        if (root) {
            // Cleared before the layout, so that the root can be queued again while it runs.
            root->queued = false;
            // It may have been put into another tree since.
            if (root->ParentRect() == nullptr) {
                root->LayOutAsRoot();
            }
        }
    }
}

void UISystem::HandleTyping(const std::vector<DeviceEvent>& events) {
    for (const DeviceEvent& event : events) {
        // The focus is checked for each event, since handling one may drop it; the typing after
        // that is then ignored.
        if (const auto* typed = std::get_if<TextEvent>(&event); typed != nullptr && focus) {
            focus->OnTyped(*typed);
        } else if (const auto* key = std::get_if<KeyEvent>(&event); key != nullptr && focus) {
            Engine::Current().Invoke(focus->Name(), [&] { focus->OnKey(*key); });
        }
    }
}

} // namespace tarnwick::engine
