#pragma once

#include "shell/ui/element/OverlayScreens.h"
#include "shell/ui/item/BaseUIItemController.h"

namespace tarnwick::vyk {

class Tower;

/// Lists the kinds of actor in the hero's tower, with what each does to him.
class RaidInfoScreenController : public BaseUIItemsScreenWithBgOverlayController {
public:
    void OnPlayerInputContextReady(ISceneController& controller) override;

private:
    void ShowActorsOf(const Tower& tower) const;
};

/// One row of that list.
class RaidInfoScreenItemController : public BaseUIItemController {};

} // namespace tarnwick::vyk
