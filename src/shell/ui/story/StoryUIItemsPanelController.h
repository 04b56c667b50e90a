/*
 * Builds a portrait for each actor of a story, fits their name plates to a common width, and
 * lights up whoever speaks.
 */
#pragma once

#include "shell/ui/item/BaseUIItemsPanelController.h"
#include "shell/ui/story/StoryActorController.h"

namespace tarnwick::vyk {

/// The row of a story's portraits.
class StoryUIItemsPanelController : public BaseUIItemsPanelController {
public:
    void Fields(core::FieldTable& fields) override;

    void InitActors(const std::vector<const StoryActor*>& storyActors);

    /// Highlights the speaker, and dims the others.
    void ShowCurrentActor(const StoryActor& speaker) const;

protected:
    void InitItem(engine::SceneObject& row, const UIItemData& data, int index) override;

private:
    void FitNamePlates() const;

    // Fields fills both looks, and InitItem passes them by value to each portrait.
    StoryActorLook activeLook;
    StoryActorLook inactiveLook;
    // In row order: InitItem finds its actor here by the row's index.
    std::vector<const StoryActor*> actors;
    core::OrderedMap<std::string, core::Handle<StoryActorController>> portraits;
};

} // namespace tarnwick::vyk
