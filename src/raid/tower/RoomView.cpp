/*
 * Runs one room: its furniture, the places of those who stand in it, and its lights. The light
 * changes for a hero who enters or leaves go through the animation sequencer, to keep their order
 * among the other animations, while the red light for a block plays at once. FloorPropsSpan
 * measures only the active furniture, so its answer depends on the last call of Furnish.
 */
#include "raid/tower/RoomView.h"

#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "rules/raid/ElementAt.h"
#include "shell/application/ApplicationController.h"
#include "shell/config/ApplicationSettingsSO.h"

namespace tarnwick::vyk {

void RoomView::Fields(core::FieldTable& fields) {
    fields.Required("heroPosition", heroPosition).Required("actorSpacing", actorSpacing)("furniture", furniture);
    fields.Required("firstActorPosition", firstActorPosition).Required("lastActorPosition", lastActorPosition);
    fields.Required("indexInTowerPathText", indexInTowerPathText)
        .Required("light", light)
        .Required("redLight", redLight);
}

void RoomView::OnLoaded() {
    figures = Object().CreateChild("Figures");
}

void RoomView::Init(code::SimpleLocator& locator, int indexInTowerPath) {
    BaseView::Init(locator);
    indexInTowerPathText->SetText(std::to_string(indexInTowerPath));
    // The text is set in either case; without the setting the label keeps the active state it
    // already has.
    if (ApplicationController::Instance().AppSettings().showRoomIndexes) {
        indexInTowerPathText->Object().SetActive(true);
    }
}

void RoomView::Furnish(int row) const {
    for (int set = 0; set < std::ssize(furniture); ++set) {
        // The sets repeat from row to row: with three of them, row 4 shows set 1. With none the
        // loop body does not run, so there is no division by zero.
        ElementAt(furniture, set).SetActive(set == row % std::ssize(furniture));
    }
}

engine::Vec3 RoomView::GetActorPositionByIndex(std::size_t index, std::size_t actorsCount) const {
    // The share is not clamped: 0.5 is the midpoint, and 1.2 lies a fifth of the way past the last
    // place.
    return glm::mix(firstActorPosition->LocalPosition(), lastActorPosition->LocalPosition(),
                    actorSpacing->ShareOf(index, actorsCount));
}

std::optional<engine::Vec2> RoomView::FloorPropsSpan() const {
    // Barrels and crates reach to a figure's waist; what hangs on the walls begins above its head.
    constexpr float HIGHEST_PROP = 0.8F;
    std::optional<engine::Vec2> span;
    for (const auto& set : furniture) {
        if (!set->IsActiveSelf()) {
            continue;
        }
        for (const auto& renderer : set->GetComponentsInChildren<engine::MeshRenderer>()) {
            for (const engine::Vec3 corner : renderer->SharedMesh->positions) {
                const engine::Vec3 point = Object().ToLocal(renderer->Object().ToWorld(corner));
                // The test is made for each vertex, so a tall piece counts with the part of it
                // that is below the limit.
                if (point.y < HIGHEST_PROP) {
                    // The first low vertex sets both ends. A span that began at 0 would always
                    // take in the room's origin.
                    span = span ? engine::Vec2(std::min(span->x, point.x), std::max(span->y, point.x))
                                : engine::Vec2(point.x);
                }
            }
        }
    }
    return span;
}

void RoomView::OnHeroEnters() {
    animationSequencer->EnqueueAnimation(
        code::ScriptAnimationProvider([this] { TurnLightOn(); }, 0, this, "room turns light on"));
}

void RoomView::OnHeroLeft() {
    animationSequencer->EnqueueAnimation(
        code::ScriptAnimationProvider([this] { TurnLightOff(); }, 0, this, "room turns light off"));
}

void RoomView::OnShowBlock() {
    // TurnRedLightOn leaves the light on, so this is what puts it out again.
    const auto hide = [this] { redLight->SetActive(false); };
    code::ScriptAnimationProvider([this] { TurnRedLightOn(); }, 1, this, "room shows block", hide).Play();
}

void RoomView::TurnLightOn() const {
    light->SetActive(true);
}

void RoomView::TurnRedLightOn() const {
    // Shrunk before it is switched on, or it would appear at the full size left by the last time.
    // The easing swings a little past 1 before it settles.
    redLight->SetLocalScale(engine::Vec3(0));
    redLight->SetActive(true);
    engine::tween::Scale(*redLight, 1.0F, 0.25F).SetEase(engine::Ease::OUT_BACK).Play();
}

void RoomView::TurnLightOff() const {
    // The light is shared, so the last call on a floor wins: when the hero changes rooms there,
    // the old room's off must come before the new room's on.
    light->SetActive(false);
}

} // namespace tarnwick::vyk
