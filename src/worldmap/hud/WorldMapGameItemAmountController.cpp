/*
 * Keeps a counter on screen in step with the player's amount of one item. The starting amount is
 * written directly. After that, each change updates the stored total at once and queues an
 * animation that counts the change and ends on the new total. The subscription made when the input
 * context is ready lasts until the scene's cleanup.
 */
#include "worldmap/hud/WorldMapGameItemAmountController.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/formatter/NumberFormatter.h"
#include "rules/item/ItemAmount.h"
#include "rules/player/PlayerProfileService.h"
#include "shell/ui/element/BaseUIFXController.h"
#include "shell/ui/quickhint/QuickHintButtonController.h"
#include "shell/ui/quickhint/QuickHintPanelController.h"

#include <fmt/core.h>

namespace tarnwick::vyk {

namespace {

/// The formatter writes a negative amount in full, which no counter has room for: a loss is shortened as a gain of its
/// size is, behind its sign.
std::string AmountText(int amount) {
    if (amount >= 0) {
        return code::NumberFormatter::FormatNumber(amount);
    }
    // The lowest int has no positive counterpart, so negating it would overflow. Its size is taken
    // as the highest int, one less than the true value.
    const int size = amount == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -amount;
    return "-" + code::NumberFormatter::FormatNumber(size);
}

} // namespace

void WorldMapGameItemAmountController::Fields(core::FieldTable& fields) {
    BaseUIElementController::Fields(fields);
    fields("targetGameItem", targetGameItem).Required("text", text)("gameItemFX", gameItemFX);
    fields.Required("quickHintButton", quickHintButton)("quickHintPanel", quickHintPanel);
}

void WorldMapGameItemAmountController::OnPlayerInputContextReady(ISceneController& controller) {
    BaseUIElementController::OnPlayerInputContextReady(controller);
    const auto player = Service<PlayerProfileService>().Player();
    player->GameItemAmountChanged.Subscribe(this, &WorldMapGameItemAmountController::OnPlayerGameItemAmountChanged);

    const ItemCollection& items = player->Entity->GameItems;
    totalLootAmount = items.ValueOr(targetGameItem, 0);
    // An item missing from the collection leaves the text empty, while one that is listed shows
    // its amount, even if that is zero.
    text->SetText(items.Contains(targetGameItem) ? AmountText(totalLootAmount) : "");
    if (const auto hint = core::Require(targetGameItem).ToUIItemData()) {
        quickHintButton->Init(*hint, quickHintPanel);
    }
}

void WorldMapGameItemAmountController::OnSceneChangeCleanup() {
    // The player's model is not this controller's own, so the subscription is taken back here and
    // not left to point at a controller of a closed scene.
    Service<PlayerProfileService>().Player()->GameItemAmountChanged.Unsubscribe(this);
}

void WorldMapGameItemAmountController::OnPlayerGameItemAmountChanged(const GameItem* item, int change) {
    if (item != targetGameItem) {
        return;
    }
    const int oldTotal = totalLootAmount;
    // Added as double, which holds the sum of two ints exactly, so the addition cannot overflow
    // before ToItemAmount converts it.
    totalLootAmount = ToItemAmount(static_cast<double>(oldTotal) + change);

    // The count is built now with its own pair of totals. If 10 goes to 15 and then to 12 before
    // the first is played, the animations still count +5 and -3.
    const auto play = [this, change, count = CountChange(oldTotal, totalLootAmount)] {
        count.Play();
        // The effect is optional, and it plays for gains only.
        if (gameItemFX && change > 0) {
            gameItemFX->Effects.Play(change);
        }
    };
    Sequencer().EnqueueAnimation(code::ScriptAnimationProvider(
        play, 0, this, fmt::format("UI update loot item amount from {0} to {1}", oldTotal, totalLootAmount)));
}

engine::Tween WorldMapGameItemAmountController::CountChange(int oldTotal, int newTotal) {
    const int change = newTotal - oldTotal;
    // The sign of the change, shown in place of the count's initial zero. A change of 5 starts at
    // +1 and one of -5 at -1; only a change of 0 shows 0.
    const int firstStep = std::clamp(change, -1, 1);
    const auto show = [this, firstStep](int counted) {
        const int shown = counted == 0 ? firstStep : counted;
        // Only the plus is added here, as AmountText writes the minus itself.
        text->SetText(shown > 0 ? "+" + AmountText(shown) : AmountText(shown));
    };
    // The text shows the change while it is counted and the total at the end: from 10 to 15 it
    // runs from +1 to +5, and then reads 15.
    return engine::Sequence(this)
        .Append(engine::tween::Scale(Object(), 1.2F, 0.1F))
        .Append(engine::tween::Count(this, 0, change, 1, show))
        .Append(engine::tween::Scale(Object(), 1.0F, 0.1F))
        .OnComplete([this, newTotal] { text->SetText(AmountText(newTotal)); });
}

} // namespace tarnwick::vyk
