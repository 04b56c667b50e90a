#include "shell/ui/story/StoryUIItemsPanelController.h"

#include "rules/story/Story.h"

namespace tarnwick::vyk {

void StoryUIItemsPanelController::Fields(core::FieldTable& fields) {
    BaseUIItemsPanelController::Fields(fields);
    fields("activeActorColor", activeLook.color)("inactiveActorColor", inactiveLook.color);
    fields("activeActorScale", activeLook.scale)("inactiveActorScale", inactiveLook.scale);
}

void StoryUIItemsPanelController::InitActors(const std::vector<const StoryActor*>& storyActors) {
    actors = storyActors;
    portraits.Clear();
    std::vector<UIItemData> rows;
    rows.reserve(actors.size());
    for (const StoryActor* actor : actors) {
        rows.push_back(core::Require(actor).ToUIItemData());
    }
    InitItems(rows);
}

void StoryUIItemsPanelController::ShowCurrentActor(const StoryActor& speaker) const {
    for (const auto& [name, portrait] : portraits) {
        portrait->ShowActorState(name == speaker.Name);
    }
}

void StoryUIItemsPanelController::InitItem(engine::SceneObject& row, const UIItemData& data, int index) {
    const StoryActor& actor = *actors.at(static_cast<std::size_t>(index));
    portraits.Add(actor.Name, row.GetComponent<StoryActorController>())->Init(data, actor, activeLook, inactiveLook);
}

} // namespace tarnwick::vyk
