#pragma once

#include "engine/ui/Button.h"
#include "raid/scene/RaidInterfaces.h"
#include "shell/ui/startraid/BaseStartRaidButtonController.h"

namespace tarnwick::vyk {

/// Makes the button on its object call one operation of the raid's scene controller.
template <void (IRaidSceneController::*OPERATION)()> class BaseRaidButtonController : public BaseUIElementController {
public:
    void OnPlayerInputContextReady(ISceneController& controller) override {
        BaseUIElementController::OnPlayerInputContextReady(controller);
        Object().template GetComponent<engine::Button>()->Clicked.Subscribe(
            this, [this] { std::invoke(OPERATION, *SceneController<IRaidSceneController>()); });
    }
};

/// Offers more gold for an ad.
class GetExtraRaidLootButtonController : public BaseRaidButtonController<&IRaidSceneController::GetExtraLoot> {};

/// Opens the list of the tower's actors.
class RaidInfoButtonController : public BaseRaidButtonController<&IRaidSceneController::ShowRaidInfo> {};

/// Offers a new try at the tower for an ad.
class ResetActiveRaidTowerButtonController
    : public BaseRaidButtonController<&IRaidSceneController::ResetActiveRaidTower> {};

/// Leaves the raid.
class ReturnToWorldMapButtonController : public BaseRaidButtonController<&IRaidSceneController::ReturnToWorldMap> {};

/// Starts the area's next raid, which after a defeat is the same one; without the energy it opens the shop.
class StartNextRaidButtonController : public BaseStartRaidButtonController {
protected:
    void StartRaid() override { SceneController<IRaidSceneController>()->PlayNextRaid(); }
    void NotEnoughResourcesToStartRaid() override {
        SceneController<IRaidSceneController>()->ShowShop(ShopLayout::ENERGY);
    }
};

/// Starts the running raid over.
class RestartRaidButtonController : public StartNextRaidButtonController {
protected:
    void StartRaid() override { SceneController<IRaidSceneController>()->RestartRaid(); }
};

} // namespace tarnwick::vyk
