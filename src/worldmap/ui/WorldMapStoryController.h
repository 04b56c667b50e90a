#pragma once

#include "rules/item/GameItem.h"
#include "shell/ui/element/BaseUIElementController.h"

namespace tarnwick::vyk {

class StorySO;

/// Tells each story once the player owns its trigger item: on entering the map, or after the reward that brings it.
/// The story screen is one of its inner elements.
class WorldMapStoryController : public BaseUIElementController {
public:
    void Fields(core::FieldTable& fields) override;
    void OnPlayerInputContextReady(ISceneController& controller) override;

protected:
    void OnSceneChangeCleanup() override;

private:
    /// A story, and the item whose ownership records that it was shown.
    using StoryAndToken = code::Pair<const StorySO*, const GameItem*>;

    void CheckStoriesToShow();
    core::Task<> ShowStory(StoryAndToken story, core::Action onComplete);

    void OnRewardAcquired(const std::string& title, const ItemCollection& items);
    void OnRewardScreenChangeVisibility(bool isVisible);

    /// By trigger item, in the order of telling.
    std::vector<code::Pair<const GameItem*, StoryAndToken>> gameItemRewardStories;
    /// Waits for the reward screen to close.
    StoryAndToken gameItemRewardStory;
};

} // namespace tarnwick::vyk
