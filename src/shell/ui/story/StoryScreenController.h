#pragma once

#include "shell/ui/element/OverlayScreens.h"

namespace tarnwick::engine {
class Text;
} // namespace tarnwick::engine

namespace tarnwick::vyk {

struct Story;

/// Tells a story line by line, below its actors' portraits.
class StoryScreenController : public BaseUIItemsScreenWithBgOverlayController {
public:
    void Fields(core::FieldTable& fields) override;
    void OnPlayerInputContextReady(ISceneController& controller) override;

    /// `onComplete`, which may be empty, runs once: after the last line, or when the player skips the rest.
    void ShowStory(const Story& newStory, core::Action onComplete);
    void ShowNextStep();
    void Close() override;

private:
    void ShowStep() const;

    core::Handle<engine::Text> text;
    core::Handle<engine::Button> showNextStepButton;

    /// Null from the moment that the screen closes, while its buttons can still be tapped.
    const Story* story = nullptr;
    std::size_t stepIndex = 0;
    core::Action onStoryComplete;
};

} // namespace tarnwick::vyk
