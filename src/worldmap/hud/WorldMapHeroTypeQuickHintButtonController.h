#pragma once

#include "framework/locator/SimpleLocator.h"
#include "rules/item/GameItem.h"
#include "shell/ui/quickhint/QuickHintButtonController.h"

namespace tarnwick::vyk {

class PlayerProfileService;

/// The hint of a hero type, whose face it keeps secret until the player owns that type.
class WorldMapHeroTypeQuickHintButtonController : public QuickHintButtonController {
public:
    void Fields(core::FieldTable& fields) override;

    using QuickHintButtonController::Init;
    void Init(const GameItem& gameItem, const core::Handle<QuickHintPanelController>& hintPanel,
              const code::SimpleLocator& locator);

protected:
    void ShowHintPanel() override;

private:
    std::string lockedHeroIcon;
    const GameItem* heroTypeGameItem = nullptr;
    core::Handle<PlayerProfileService> playerProfileService;
};

} // namespace tarnwick::vyk
