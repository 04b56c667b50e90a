/*
 * Plays a story one step at a time: ShowStory sets the state and opens the screen, each tap on the
 * button moves stepIndex on, and Close ends the story and reports back. A null story means that
 * nothing is playing, so late taps and repeated closes do nothing.
 */
#include "shell/ui/story/StoryScreenController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rules/story/Story.h"
#include "shell/ui/i18n/Translate.h"
#include "shell/ui/story/StoryUIItemsPanelController.h"

#include <utility>

namespace tarnwick::vyk {

void StoryScreenController::Fields(core::FieldTable& fields) {
    BaseUIItemsScreenWithBgOverlayController::Fields(fields);
    fields.Required("text", text).Required("showNextStepButton", showNextStepButton);
}

void StoryScreenController::OnPlayerInputContextReady(ISceneController& controller) {
    BaseUIItemsScreenWithBgOverlayController::OnPlayerInputContextReady(controller);
    // Runs after the base's set-up, so that whatever was subscribed to the overlay's click by then
    // is dropped.
    if (const auto overlayButton = OverlayButton()) {
        overlayButton->Clicked.Clear();
    }
    showNextStepButton->Clicked.Subscribe(this, &StoryScreenController::ShowNextStep);
}

void StoryScreenController::ShowStory(const Story& newStory, core::Action onComplete) {
    story = &newStory;
    onStoryComplete = std::move(onComplete);
    stepIndex = 0;
    itemsPanel.Cast<StoryUIItemsPanelController>()->InitActors(story->Actors);
    ShowStep();
    SwitchUIAnimated(true);
}

void StoryScreenController::ShowNextStep() {
    if (story == nullptr) {
        return;
    }
    // With three steps the index goes 0, 1, 2, and the tap that makes it 3 closes the screen.
    if (++stepIndex == story->Steps.size()) {
        Close();
    } else {
        ShowStep();
    }
}

void StoryScreenController::Close() {
    // Story and callback are both taken out before the call, so the callback can call ShowStory
    // without its new state being overwritten here.
    if (std::exchange(story, nullptr) == nullptr) {
        return;
    }
    if (const core::Action onComplete = std::exchange(onStoryComplete, {})) {
        onComplete();
    }
    if (story == nullptr) { // Otherwise the callback has begun the next story.
        SwitchUIAnimated(false);
    }
}

void StoryScreenController::ShowStep() const {
    const StoryStep& step = core::Require(story->Steps.at(stepIndex));
    text->SetText(Translate(step.Text));
    itemsPanel.Cast<StoryUIItemsPanelController>()->ShowCurrentActor(core::Require(step.Actor));
}

} // namespace tarnwick::vyk
