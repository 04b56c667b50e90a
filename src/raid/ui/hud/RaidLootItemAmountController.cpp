/*
 * Keeps the running total of one loot item and shows it as a number that counts up. The hero's
 * loot event changes the total at once, while the particles and the count wait in the animation
 * queue, so the number on the screen may lag behind the total.
 */
#include "raid/ui/hud/RaidLootItemAmountController.h"

#include "framework/formatter/NumberFormatter.h"

#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "rules/actor/HeroModel.h"
#include "rules/context/RaidDataContext.h"
#include "rules/player/TutorialService.h"
#include "rules/raid/CurrentRaid.h"
#include "shell/config/ItemAssets.h"

namespace tarnwick::vyk {

namespace {

constexpr float COUNT_DURATION = 0.3F;

} // namespace

void RaidLootItemAmountController::Fields(core::FieldTable& fields) {
    BaseUIElementController::Fields(fields);
    fields.Required("lootType", lootType).Required("text", text).Required("lootFX", lootFX);
    fields("lootFXDuration", lootFXDuration);
}

void RaidLootItemAmountController::OnPlayerInputContextReady(ISceneController& controller) {
    BaseUIElementController::OnPlayerInputContextReady(controller);
    ShowTotal(0);
    // The subscription is made even where nothing is to be counted; the handler checks isHidden,
    // which is settled once, here.
    CurrentRaid(Locator())->Hero->GetLoot.Subscribe(this, &RaidLootItemAmountController::OnHeroGetLoot);
    const auto& tutorial = Service<TutorialService>();
    isHidden = tutorial.IsCurrentRaidInTutorialArea() && tutorial.IsRaidTutorialPassed();
}

void RaidLootItemAmountController::OnHeroGetLoot(const GameItem* item, int amount) {
    if (isHidden || item != lootType) {
        return;
    }
    // The old total comes back while the new one is stored: with 30 collected and 20 more found,
    // from is 30 and the total 50. Another 5 before the queue has played then counts from 50 to
    // 55, so queued counts join up.
    const int from = std::exchange(totalLootAmount, totalLootAmount + amount);
    const auto showParticles = [this, amount] {
        if (amount > 0) {
            lootFX->Effects.Play(amount);
        }
    };
    const auto countUp = [this, from, amount] { StartRoutine(CountUpRoutine(from, from + amount)); };
    Sequencer().EnqueueAnimation(
        code::ScriptAnimationProvider(showParticles, 0, this, "UI show loot particles", countUp));
}

core::Task<> RaidLootItemAmountController::CountUpRoutine(int from, int to) {
    co_await engine::WaitSeconds(lootFXDuration);
    // The tween is started but not awaited, so the routine ends while the number still runs.
    engine::tween::Count(this, from, to, COUNT_DURATION, [this](int shown) { ShowTotal(shown); }).Play();
}

void RaidLootItemAmountController::ShowTotal(int amount) const {
    text->SetText(amount == 0 ? "" : code::NumberFormatter::FormatInteger(amount));
    text->Object().SetActive(amount != 0);
}

} // namespace tarnwick::vyk
