#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "raid/tower/ActorSpacing.h"
#include "rules/view/RaidViews.h"
#include "shell/view/BaseView.h"

namespace tarnwick::vyk {

/// A room, with the places where the hero and the actors stand. Its light marks the hero's floor.
class RoomView : public BaseView, public IRoomView {
public:
    void Fields(core::FieldTable& fields) override;

    using BaseView::Init;
    void Init(code::SimpleLocator& locator, int indexInTowerPath) override;
    void OnHeroEnters() override;
    void OnHeroLeft() override;
    void OnShowBlock() override;

    /// Shows one of the sets of furniture, so that neighbouring floors differ.
    void Furnish(int row) const;
    /// These are in the room's own space.
    engine::Vec3 GetActorPositionByIndex(std::size_t index, std::size_t actorsCount) const;
    engine::Vec3 GetHeroPosition() const { return heroPosition->LocalPosition(); }
    /// From left to right, in the room's own x: what the furniture on show takes of the floor, under the things that
    /// hang on the walls. Empty when nothing stands there.
    std::optional<engine::Vec2> FloorPropsSpan() const;
    /// At once, for a hero who is taken out of the room before its own change of light comes up in the queue.
    void TurnLightOff() const;
    /// Where its actors and the hero stand, at the room's own origin. A figure that leaves the room leaves its switch.
    engine::SceneObject& Figures() const { return *figures; }
    /// Switches the figures that stand in it on or off.
    void ShowFigures(bool show) const { figures->SetActive(show); }

private:
    void OnLoaded() override;
    void TurnLightOn() const;
    void TurnRedLightOn() const;

    core::Handle<engine::Text> indexInTowerPathText;
    core::Handle<engine::SceneObject> heroPosition;
    core::Handle<engine::SceneObject> firstActorPosition;
    core::Handle<engine::SceneObject> lastActorPosition;
    core::Handle<ActorSpacing> actorSpacing;
    std::vector<core::Handle<engine::SceneObject>> furniture;
    /// Shared by the rooms of a floor.
    core::Handle<engine::SceneObject> light;
    /// What shows that the hero cannot get here.
    core::Handle<engine::SceneObject> redLight;
    core::Handle<engine::SceneObject> figures;
};

} // namespace tarnwick::vyk
