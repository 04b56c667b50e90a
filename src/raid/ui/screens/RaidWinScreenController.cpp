/*
 * Fills the victory screen before it appears: the area's name, the series count, the bar and the
 * loot are set first, then the base class runs the transition, and after that the bar's move is
 * queued and the button timer started. Claiming the extra loot writes the added amounts and fills
 * the loot panel again. Both kinds of loot are read from the current raid at each call, so the
 * raid must hold the extra loot before OnGetExtraLoot runs.
 */
#include "raid/ui/screens/RaidWinScreenController.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/i18n/I18nText.h"
#include "rules/context/RaidDataContext.h"
#include "rules/item/GameItemService.h"
#include "rules/player/TutorialService.h"
#include "rules/raid/CurrentRaid.h"
#include "rules/worldmap/WorldMapArea.h"
#include "shell/ui/item/BaseUIItemsPanelController.h"

#include <fmt/format.h>

#include <algorithm>

namespace tarnwick::vyk {

namespace {

constexpr float SERIES_BAR_DURATION = 0.5F;

// The casts keep the fraction that integer division would drop: 3 of 4 gives 0.75, not 0. The
// maximum must not be 0, which the lower bound of 1 on raidCount ensures.
float ShareOf(int value, int maxValue) {
    return static_cast<float>(value) / static_cast<float>(maxValue);
}

} // namespace

void RaidWinScreenController::Fields(core::FieldTable& fields) {
    BaseRaidResultScreenController::Fields(fields);
    fields.Required("raidLootPanel", raidLootPanel).Required("areaTitle", areaTitle).Required("areaSeed", areaSeed);
    fields.Required("areaRaidsProgressSlider", areaRaidsProgressSlider);
    fields.Required("progressSliderImage", progressSliderImage);
    fields.Required("progressSliderImageCompleted", progressSliderImageCompleted);
    fields.Required("extraLootButton", extraLootButton).Required("extraLootText", extraLootText);
    fields("extraLootSound", extraLootSound);
}

void RaidWinScreenController::SwitchAndOverlayUIAnimated(bool isVisible, float duration) {
    const WorldMapArea& area = RaidArea();
    const bool isTutorial = Service<TutorialService>().IsCurrentRaidInTutorialArea();
    // The tutorial's area has no series, and counts as one of a single raid.
    const int raidCount = std::max(SettingsOf(area.AreaType).MaxSeed, 1);
    const int raidsWon = isTutorial ? 1 : area.Seed;

    areaTitle->Key = area.AreaType->Name;
    areaSeed->SetText(fmt::format("{}/{}", raidsWon, isTutorial ? 1 : raidCount));
    // Starts the bar one raid short, so that the queued move can show this victory: with 3 of 5
    // won it stands at 0.4 here and ends at 0.6.
    areaRaidsProgressSlider->SetValue(ShareOf(raidsWon - 1, raidCount));
    UpdateNextRaidButton();
    if (isTutorial) {
        extraLootButton->SetActive(false);
    }
    ShowRaidLoot();

    BaseRaidResultScreenController::SwitchAndOverlayUIAnimated(isVisible, duration);
    ShowRaidProgress(raidsWon, raidCount);
    timedRevealingButtons->StartTimer();
    extraLootSound.Init(Locator(), true);
}

void RaidWinScreenController::OnGetExtraLoot() const {
    ShowExtraLootText();
    ShowRaidLoot();
}

void RaidWinScreenController::ShowRaidLoot() const {
    const ItemCollection& loot = CurrentRaid(Locator())->Loot;
    // With no loot the panel is left as it is, rather than filled with an empty list.
    if (!loot.IsEmpty()) {
        raidLootPanel->InitItems(GameItemService::GetUIItemDataFromGameItems(loot));
    }
}

void RaidWinScreenController::ShowRaidProgress(int nextValue, int maxValue) const {
    // The start of the move is read from the slider now, not when the queue gets to it, so the
    // slider must have its starting value before this call.
    const auto move =
        engine::tween::Value(this, areaRaidsProgressSlider->Value(), ShareOf(nextValue, maxValue), SERIES_BAR_DURATION,
                             [this](float value) { areaRaidsProgressSlider->SetValue(value); });
    // Holds the result of the comparison by value, because the callback can run after this method
    // has returned and its parameters are gone.
    const auto finish = [this, isSeriesWon = nextValue == maxValue] {
        if (isSeriesWon) {
            progressSliderImage->SetSprite(progressSliderImageCompleted);
        }
    };
    Sequencer().EnqueueAnimation(code::TweenAnimationProvider(move, "UI area raids progress bar moves", {}, finish));
}

void RaidWinScreenController::ShowExtraLootText() const {
    std::string lines;
    // Amounts of 50 and 20 give "+50" and "+20" on two lines, with the break put before each line
    // but the first. When the raid has no extra loot the loop runs over an empty collection, the
    // text stays empty, and the button remains for another try.
    for (const auto& [item, amount] : CurrentRaid(Locator())->ExtraLoot.value_or(ItemCollection{})) {
        lines += fmt::format("{}+{} <sprite name=\"coin\">", lines.empty() ? "" : "\n", amount);
    }
    extraLootText->SetText(lines);
    if (!lines.empty()) {
        extraLootText->Object().SetActive(true);
        extraLootSound.PlaySFX();
        extraLootButton->SetActive(false);
    }
}

} // namespace tarnwick::vyk
