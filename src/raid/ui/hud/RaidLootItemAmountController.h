#pragma once

#include "shell/ui/element/BaseUIFXController.h"

namespace tarnwick::engine {
class Text;
}

namespace tarnwick::vyk {

class GameItemSO;
struct GameItem;

/// Counts how much of one item the hero has collected in this raid.
class RaidLootItemAmountController : public BaseUIElementController {
public:
    void Fields(core::FieldTable& fields) override;
    void OnPlayerInputContextReady(ISceneController& controller) override;

private:
    void OnHeroGetLoot(const GameItem* item, int amount);
    core::Task<> CountUpRoutine(int from, int to);
    /// Nothing but the coin while there is none, before the first loot as after a retry that has taken it all back.
    void ShowTotal(int amount) const;

    const GameItemSO* lootType = nullptr;
    /// Its object, with whatever is drawn behind the number, shows from the first loot on.
    core::Handle<engine::Text> text;
    core::Handle<BaseUIFXController> lootFX;
    /// The seconds from the particles' start to the count's.
    float lootFXDuration = 0;
    int totalLootAmount = 0;
    /// A replay of the tutorial pays nothing, so nothing is counted there.
    bool isHidden = false;
};

} // namespace tarnwick::vyk
