/*
 * Finds what a pixel meets on one canvas by walking its objects depth first. Visit tries the
 * children from last to first and stops at the first hit; on the way back up, each ancestor fills
 * in the handlers that are still missing, so the nearest ones win. Result leaves the handlers out
 * if a group on that path is not interactable.
 */
#include "engine/ui/HitTest.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace tarnwick::engine {

namespace {

template <class Handler> Handler* RunningHandler(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        // A handler interface is separate from the component type, so the cast looks across to it.
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler != nullptr && component->IsRunning()) {
            return handler;
        }
    }
    return nullptr;
}

/// Searches from the front to the back, and gathers the handlers on the way back up.
class Search {
public:
    explicit Search(Vec2 touchedPixel) : pixel(touchedPixel) {}

    bool Visit(SceneObject& object, const RectTransform* rect) {
        const CanvasGroup* group = rect != nullptr ? rect->Parts().group : nullptr;
        const bool grouped = group != nullptr && group->IsRunning();
        // Rules out the whole branch, children included.
        if ((grouped && !group->BlocksTouches) || (rect != nullptr && rect->Clips && !rect->IsUnder(pixel))) {
            return false;
        }
        // Children come before their parent, and may be hit outside its rectangle unless it clips.
        if (!VisitChildren(object)) {
            if (rect == nullptr || !rect->TakesTouches() || !rect->IsUnder(pixel)) {
                return false;
            }
            hit.object = &object;
        }
        if (!hit.receiver && RunningHandler<IPointerHandler>(object) != nullptr) {
            hit.receiver = &object;
        }
        // Sought apart from the receiver, so a press can go to an inner object and a drag to one
        // around it.
        if (!hit.dragHandler) {
            hit.dragHandler = RunningHandler<IDragHandler>(object);
        }
        // Reached only on the path of the hit; groups in branches that were missed do not count.
        deaf |= grouped && !group->Interactable;
        return true;
    }

    // The object is kept, so the touch is still stopped here.
    TouchHit Result() const { return deaf ? TouchHit{hit.object, nullptr, nullptr} : hit; }

private:
    bool VisitChildren(const SceneObject& object) {
        for (int index = object.ChildCount() - 1; index >= 0; --index) {
            SceneObject& child = object.Child(index);
            const RectTransform* rect = RectTransform::Of(child);
            // A canvas nested below is left out, as this search covers one canvas.
            if (child.IsActiveSelf() && (rect == nullptr || !rect->Parts().isCanvas) && Visit(child, rect)) {
                return true;
            }
        }
        return false;
    }

    Vec2 pixel;
    TouchHit hit;
    bool deaf = false;
};

} // namespace

std::optional<TouchHit> HitTestCanvas(const Canvas& canvas, Vec2 pixel) {
    // A search gathers its result as it goes, so each test needs a new one.
    Search search(pixel);
    return search.Visit(canvas.Object(), &canvas) ? std::optional(search.Result()) : std::nullopt;
}

} // namespace tarnwick::engine
