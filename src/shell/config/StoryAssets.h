#pragma once

#include "engine/math/Math.h"
#include "rules/story/Story.h"
#include "shell/config/BaseAssets.h"

namespace tarnwick::vyk {

/// Someone who speaks in stories.
class StoryActorSO : public BaseLogicSO<StoryActor> {
public:
    void Fields(core::FieldTable& fields) override;

    /// The colour of the actor's name.
    engine::Color TextColor;
    /// The colour behind the portrait.
    engine::Color BgColor;
};

/// One line of a story.
class StoryStepSO : public BaseLogicSO<StoryStep> {
public:
    void Fields(core::FieldTable& fields) override;
};

/// A dialogue on the world map.
class StorySO : public BaseLogicSO<Story> {
public:
    void Fields(core::FieldTable& fields) override;
    void Validate(std::vector<std::string>& problems) const override;
};

} // namespace tarnwick::vyk
