/*
 * Adds an amount of one item to what the player holds and saves at once. The text is split at its
 * first colon, both halves are parsed strictly, and the total is checked before anything is
 * deposited, so a refused command changes nothing.
 */
#include "framework/util/Strings.h"
#include "rules/item/GameItemFactory.h"
#include "rules/item/ItemAmount.h"
#include "rules/player/PlayerProfileService.h"
#include "rules/save/GameContextService.h"
#include "shell/debug/DebugCommands.h"

#include <charconv>

namespace tarnwick::vyk {

namespace {

template <class Integer> Integer Parse(std::string_view text) {
    text = code::Trim(text);
    Integer value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so the end is compared too: "12x"
    // would otherwise pass as 12. Empty text and a number too large for Integer set the error.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw core::FormatError(fmt::format("\"{}\" is not a fitting whole number", text));
    }
    return value;
}

void Add(std::string_view parameters, code::SimpleLocator& services, code::SimpleLocator& entityFactories) {
    const auto colon = parameters.find(':');
    if (colon == std::string_view::npos) {
        throw core::FormatError("Expected <gameItemId>:<gameItemAmount>");
    }
    const auto id = Parse<code::EntityId>(parameters.substr(0, colon));
    const auto amount = Parse<int>(parameters.substr(colon + 1));
    const GameItem* item = entityFactories.Get<GameItemFactory>()->GetSaved(id);
    const auto profile = services.Get<PlayerProfileService>();
    const std::int64_t held = profile->Player()->Entity->GameItems.ValueOr(item, 0);
    // A negative amount takes items away: with 5 held, -5 leaves 0 and passes, while -6 is
    // refused.
    if (held + amount < 0 || held + amount > LARGEST_AMOUNT) {
        throw core::ArgumentError(fmt::format("Refused: adding {} to item {} would leave {}, and an amount stays "
                                              "between 0 and {}",
                                              amount, id, held + amount, LARGEST_AMOUNT));
    }
    profile->DepositGameItem(item, amount);
    services.Get<GameContextService>()->SaveGameContext();
}

} // namespace

GameItemDebugCommand::GameItemDebugCommand()
    : BaseDebugCommand(
          "gameitem",
          {{"add", Add, "<gameItemId>:<gameItemAmount> - add certain amount of certain game item to player context"}}) {
}

} // namespace tarnwick::vyk
