/*
 * Starts stories by two paths that meet in ShowStory. On entry, CheckStoriesToShow looks through
 * the owned items and is called again when a story completes, until no entry qualifies. During
 * play, a reward with a trigger item stores its story, which starts when the reward screen turns
 * invisible.
 */
#include "worldmap/ui/WorldMapStoryController.h"

#include "engine/scene/Waits.h"
#include "rules/player/PlayerProfileService.h"
#include "shell/config/StoryAssets.h"
#include "shell/ui/reward/RewardScreenController.h"
#include "shell/ui/story/StoryScreenController.h"

namespace tarnwick::vyk {

namespace {

core::Signal<bool>& RewardScreenVisibility() {
    return BaseController::Game().GlobalUIContext.Locator.Get<RewardScreenController>()->ChangeVisibility;
}

} // namespace

void WorldMapStoryController::Fields(core::FieldTable& fields) {
    BaseUIElementController::Fields(fields);
    fields("gameItemRewardStories", gameItemRewardStories);
}

void WorldMapStoryController::OnPlayerInputContextReady(ISceneController& controller) {
    BaseUIElementController::OnPlayerInputContextReady(controller);
    Game().GlobalUIContext.ShowRewardPopup.Subscribe(this, &WorldMapStoryController::OnRewardAcquired);
    CheckStoriesToShow();
}

void WorldMapStoryController::OnSceneChangeCleanup() {
    Game().GlobalUIContext.ShowRewardPopup.Unsubscribe(this);
}

// Starts one story per pass and relies on ShowStory to deposit the token. If the player owns two
// triggers and neither token, the first pass tells the first story, the second pass skips it and
// tells the next, and the third finds nothing.
void WorldMapStoryController::CheckStoriesToShow() {
    const auto& profile = Service<PlayerProfileService>();
    for (const auto& [trigger, story] : gameItemRewardStories) {
        if (profile.HasGameItem(trigger) && !profile.HasGameItem(story.v)) {
            StartRoutine(ShowStory(story, core::Guard(this, [this] { CheckStoriesToShow(); })));
            return;
        }
    }
}

// Both parameters are taken by value, because the coroutine goes on after the wait, when the
// caller's loop variables may be gone.
core::Task<> WorldMapStoryController::ShowStory(StoryAndToken story, core::Action onComplete) {
    Service<PlayerProfileService>().DepositGameItem(story.v, 1);
    // Lets the screen that is closing queue all of its animations first.
    co_await engine::WaitFrame();
    GetUIElement<StoryScreenController>()->ShowStory(core::Require(story.k), std::move(onComplete));
}

void WorldMapStoryController::OnRewardAcquired(const std::string& /*title*/, const ItemCollection& items) {
    for (const auto& [trigger, story] : gameItemRewardStories) {
        if (items.Contains(trigger)) {
            // Unsubscribing first keeps a second reward from adding a second subscription while
            // the screen is still open; the later story then replaces the stored one.
            RewardScreenVisibility().Unsubscribe(this);
            RewardScreenVisibility().Subscribe(this, &WorldMapStoryController::OnRewardScreenChangeVisibility);
            gameItemRewardStory = story;
            return;
        }
    }
}

void WorldMapStoryController::OnRewardScreenChangeVisibility(bool isVisible) {
    if (!isVisible) {
        // Makes the handler serve a single closing, and the exchange below empties the stored
        // story as it is handed over.
        RewardScreenVisibility().Unsubscribe(this);
        StartRoutine(ShowStory(std::exchange(gameItemRewardStory, {}), {}));
    }
}

} // namespace tarnwick::vyk
