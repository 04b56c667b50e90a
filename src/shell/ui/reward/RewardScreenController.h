#pragma once

#include "rules/item/GameItem.h"
#include "shell/ui/element/OverlayScreens.h"

namespace tarnwick::vyk {

class BaseUIFXController;

/// Celebrates the items that the player has just gained. Others find it in the global UI context's locator.
class RewardScreenController : public BaseUIItemsScreenWithBgOverlayController {
public:
    void Fields(core::FieldTable& fields) override;

    /// The title is shown as it stands. Without items nothing is shown.
    void Show(const std::string& title, const ItemCollection& items);

protected:
    void OnCreate() override;

private:
    core::Handle<BaseUIFXController> showRewardFX;
};

} // namespace tarnwick::vyk
