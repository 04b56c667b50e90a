#include "raid/ui/screens/NumbersBelowHeading.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "raid/figure/NumberBadge.h"
#include "raid/tower/RoomView.h"

namespace tarnwick::vyk {

namespace {

/// Those of the figures that stand in that room.
std::vector<engine::Rect> ShownNumbers(const RoomView* room) {
    std::vector<engine::Rect> shown;
    for (const NumberBadge* badge : NumberBadge::All()) {
        const engine::SceneObject& object = badge->Object();
        if (object.WorldScale().x > 0 && object.GetComponentInParents<RoomView>().Get() == room) {
            if (const auto pixels = object.GetComponent<engine::RectTransform>()->ScreenRect()) {
                shown.push_back(*pixels);
            }
        }
    }
    return shown;
}

bool OverlapAcross(const engine::Rect& first, const engine::Rect& second) {
    return first.min.x < second.max.x && second.min.x < first.max.x;
}

} // namespace

void NumbersBelowHeading::Fields(core::FieldTable& fields) {
    fields.Required("heading", heading).Required("footer", footer)("gap", gap);
}

void NumbersBelowHeading::OnLateFrame() {
    const auto camera = engine::Camera::Main();
    if (!camera) {
        return;
    }
    if (camera != tilted) {
        OnDisable();
        tilted = camera;
    }
    const auto room = camera->Object().GetComponentInParents<RoomView>();
    if (!room) {
        return;
    }
    // The close-up is of the camera's own room: the numbers of the floors above and below would show only in part.
    for (NumberBadge* badge : NumberBadge::All()) {
        auto& canvas = *badge->Object().GetComponent<engine::Canvas>();
        if (badge->Object().GetComponentInParents<RoomView>() != room && canvas.IsEnabled()) {
            canvas.SetEnabled(false);
            hidden.emplace_back(&canvas);
        }
    }
    // A camera that something else has turned since the last frame is tilted afresh from where it now looks.
    engine::SceneObject& eye = camera->Object();
    if (eye.LocalRotation() != applied) {
        untilted = eye.LocalRotation();
        tilt = 0;
    }
    float wanted = 0;
    if (const auto drop = NeededDrop()) {
        // The angle that brings the middle of the screen down so far; nearer the edges it moves a little more.
        const float screenHeight = engine::UISystem::Current().GetScreen().size.y;
        wanted = std::max(0.0F, tilt + glm::degrees(std::atan(2 * *drop / screenHeight * camera->HalfExtents().y)));
    }
    tilt = wanted;
    eye.SetLocalRotation(untilted * engine::AngleAxis(-tilt, engine::RIGHT));
    applied = eye.LocalRotation();
}

void NumbersBelowHeading::OnDisable() {
    if (tilted && tilted->Object().LocalRotation() == applied) {
        tilted->Object().SetLocalRotation(untilted);
    }
    tilted = nullptr;
    tilt = 0;
    for (const auto& canvas : std::exchange(hidden, {})) {
        if (canvas) {
            canvas->SetEnabled(true);
        }
    }
}

std::optional<float> NumbersBelowHeading::NeededDrop() const {
    const auto canvas = footer->GetCanvas();
    const float pixelGap = gap * (canvas ? canvas->ScaleFactor() : 1);
    const auto bottom = footer->ScreenRect();
    std::optional<float> needed;
    float allowed = std::numeric_limits<float>::max();
    for (const engine::Rect& number : ShownNumbers(tilted->Object().GetComponentInParents<RoomView>().Get())) {
        for (const auto& part : heading) {
            if (const auto covering = part->ScreenRect(); covering && OverlapAcross(number, *covering)) {
                const float over = number.max.y - covering->min.y + pixelGap;
                needed = needed ? std::max(*needed, over) : over;
            }
        }
        // One that the footer hides already is lost either way.
        if (bottom && number.min.y > bottom->max.y) {
            allowed = std::min(allowed, number.min.y - bottom->max.y - pixelGap);
        }
    }
    return needed ? std::optional(std::min(*needed, std::max(0.0F, allowed))) : std::nullopt;
}

} // namespace tarnwick::vyk
