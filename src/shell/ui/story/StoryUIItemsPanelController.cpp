#include "shell/ui/story/StoryUIItemsPanelController.h"

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "rules/story/Story.h"
#include "shell/config/StoryAssets.h"
#include "shell/ui/i18n/Translate.h"

#include <algorithm>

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
    FitNamePlates();
}

/// Every plate is as wide as the longest speaker's name in the language, so that the plates of one language look
/// alike and none parts a name; a plate under a portrait near an edge moves inwards, to stay within the panel's parent.
/// The portraits share the panel's width equally.
void StoryUIItemsPanelController::FitNamePlates() const {
    if (portraits.IsEmpty()) {
        return;
    }
    const StoryActorController& first = *portraits.begin()->second;
    float width = 0;
    for (const auto* speaker : GetEngine().Data.All<StoryActorSO>()) {
        width = std::max(width, first.PlateWidthFor(Translate(speaker->Name)));
    }
    const auto& panel = core::Require(engine::RectTransform::Of(*itemsPanel));
    const float across = panel.LocalRect().Size().x;
    const auto* parent = engine::RectTransform::Of(*itemsPanel->Parent());
    const float beside = parent != nullptr ? std::max(0.0F, (parent->LocalRect().Size().x - across) / 2) : 0;
    const float slot = across / static_cast<float>(portraits.Count());
    const float lowest = std::min(width / 2 - beside, across / 2);
    const float highest = std::max(across + beside - width / 2, across / 2);
    float middle = slot / 2;
    for (const auto& [name, portrait] : portraits) {
        portrait->FitPlate(width, std::clamp(middle, lowest, highest) - middle);
        middle += slot;
    }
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
