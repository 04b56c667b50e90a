#pragma once

#include "rules/item/UIItemData.h"

#include <vector>

namespace tarnwick::vyk {

/// Someone who speaks in a story. It is polymorphic so that the story screen can find the asset behind it.
struct StoryActor {
    virtual ~StoryActor() = default;

    UIItemData ToUIItemData() const { return {.Icon = Icon, .Name = Name, .Description = Name}; }

    /// A localisation key, distinct within a story.
    std::string Name;
    /// The address of the portrait's sprite.
    std::string Icon;
};

/// One line of a story and its speaker.
struct StoryStep {
    /// A localisation key.
    std::string Text;
    const StoryActor* Actor = nullptr;
};

/// An authored dialogue that is told on the world map.
struct Story {
    std::string Name;
    std::vector<const StoryStep*> Steps;
    std::vector<const StoryActor*> Actors;
};

} // namespace tarnwick::vyk
