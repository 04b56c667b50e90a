#pragma once

#include "shell/ui/element/OverlayScreens.h"
#include "shell/ui/item/BaseUIItemController.h"

namespace tarnwick::engine {
class RectTransform;
}

namespace tarnwick::vyk {

class Tower;

/// Lists the kinds of actor in the hero's tower, with what each does to him.
class RaidInfoScreenController : public BaseUIItemsScreenWithBgOverlayController {
public:
    void Fields(core::FieldTable& fields) override;
    void OnPlayerInputContextReady(ISceneController& controller) override;

private:
    void ShowActorsOf(const Tower& tower) const;

    /// The window on the rows. It is made as high as they are, up to its own limit.
    core::Handle<engine::RectTransform> scrollList;
};

/// One row of that list.
class RaidInfoScreenItemController : public BaseUIItemController {};

} // namespace tarnwick::vyk
