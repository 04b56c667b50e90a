/*
 * Fades a CanvasGroup by whether its UI is wholly visible. Every late frame the screen rectangles
 * of the object and its active direct children are joined, compared with the screen and probed for
 * screen-space UI on top; the alpha then steps towards 1 or 0. OnEnable clears `placed`, so the
 * first step afterwards jumps to its goal instead of fading.
 */
#include "engine/ui/ShownWhenWhole.h"

#include "engine/Engine.h"
#include "engine/ui/UISystem.h"

#include <array>

namespace tarnwick::engine {

namespace {

std::optional<Rect> Union(std::optional<Rect> sum, std::optional<Rect> part) {
    // A rectangle that is not in front of a camera adds nothing; the result is empty only if both
    // are.
    if (!sum || !part) {
        return sum ? sum : part;
    }
    return Rect{glm::min(sum->min, part->min), glm::max(sum->max, part->max)};
}

bool IsUnderScreenUI(Vec2 pixel) {
    const TouchHit hit = UISystem::Current().HitTest(pixel);
    if (!hit.object) {
        return false;
    }
    const RectTransform* rect = RectTransform::Of(*hit.object);
    const auto canvas = rect != nullptr ? rect->GetCanvas() : nullptr;
    // Hits on a world-space canvas do not count, so the label's own UI, or another label, does not
    // hide it.
    return canvas && !canvas->WorldSpace;
}

} // namespace

bool ShownWhenWhole::IsWholeInView() const {
    const RectTransform* own = RectTransform::Of(Object());
    std::optional<Rect> whole = own != nullptr ? own->ScreenRect() : std::nullopt;
    for (int index = 0; index < Object().ChildCount(); ++index) {
        const SceneObject& child = Object().Child(index);
        if (const RectTransform* rect = RectTransform::Of(child); rect != nullptr && child.IsActiveSelf()) {
            whole = Union(whole, rect->ScreenRect());
        }
    }
    if (!whole) {
        return false;
    }
    const Vec2 screen = UISystem::Current().GetScreen().size;
    if (whole->min.x < 0 || whole->min.y < 0 || whole->max.x > screen.x || whole->max.y > screen.y) {
        return false;
    }
    // Corners, edges and middle: the HUD's buttons leave gaps between them, but none as wide as a label.
    constexpr std::array<float, 3> SHARES{0, 0.5F, 1};
    for (const float x : SHARES) {
        for (const float y : SHARES) {
            // A rectangle 100 wide that starts at x = 20 is probed at 20, 70 and 120; one covered
            // point of the nine is enough.
            if (IsUnderScreenUI(whole->min + whole->Size() * Vec2(x, y))) {
                return false;
            }
        }
    }
    return true;
}

void ShownWhenWhole::OnEnable() {
    placed = false;
}

void ShownWhenWhole::OnLateFrame() {
    const auto group = Object().GetComponent<CanvasGroup>();
    if (!group) {
        return;
    }
    const float goal = IsWholeInView() ? 1.0F : 0.0F;
    // A frame of 0.03 s with a fade of 0.15 s steps by 0.2, so a full fade takes five frames. A
    // step of 1 reaches the goal at once, and a fade time of 0 is never divided by.
    const float step = placed && fadeSeconds > 0 ? GetEngine().Time.DeltaTime / fadeSeconds : 1.0F;
    group->Alpha = goal > group->Alpha ? std::min(goal, group->Alpha + step) : std::max(goal, group->Alpha - step);
    placed = true;
}

} // namespace tarnwick::engine
