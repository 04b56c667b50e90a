/*
 * Shows what can be done with the tapped area and passes the player's choice to the scene. The
 * input context's signals set or clear areaView and areaModel, and everything else works from
 * these two: the texts, the outline, the buttons and their conditions. A view without a model
 * stands for an area still to come. Opening and closing are queued animations, while the two
 * fields change at once, so callbacks check them again when they run.
 */
#include "worldmap/ui/WorldMapAreaInfoWindowController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/formatter/DateTimeFormatter.h"
#include "rules/context/WorldMapPlayerInputContext.h"
#include "rules/item/GameItemService.h"
#include "rules/player/PlayerProfileService.h"
#include "rules/worldmap/WorldMapAreaService.h"
#include "shell/ui/conditionalbutton/ConditionalActionButtonController.h"
#include "shell/ui/i18n/Translate.h"
#include "shell/ui/item/BaseUIItemsPanelController.h"
#include "worldmap/scene/IWorldMapSceneController.h"
#include "worldmap/view/WorldMapAreaView.h"

namespace tarnwick::vyk {

namespace {

// Prices the button before it appears. RenderAreaState has switched all three off beforehand, so
// just the one rendered here is seen.
void RenderActionButton(ConditionalActionButtonController& button, const ItemCollection& cost) {
    button.CheckConditionWithItems(GameItemService::GetUIItemDataFromGameItems(cost));
    button.Object().SetActive(true);
}

} // namespace

void WorldMapAreaInfoWindowController::Fields(core::FieldTable& fields) {
    BaseWorldMapInfoWindowController::Fields(fields);
    fields.Required("title", title).Required("info", info).Required("details", details);
    fields.Required("closeButton", closeButton).Required("exploreButton", exploreButton);
    fields.Required("conquerButton", conquerButton).Required("upgradeButton", upgradeButton);
}

void WorldMapAreaInfoWindowController::OnPlayerInputContextReady(ISceneController& controller) {
    using Self = WorldMapAreaInfoWindowController;
    BaseWorldMapInfoWindowController::OnPlayerInputContextReady(controller);
    inputContext->AreaShowInfo.Subscribe(this, &Self::OnAreaShowInfo);
    inputContext->AreaHideInfo.Subscribe(this, &Self::OnAreaHideInfo);
    inputContext->AreaUpgrade.Subscribe(this, &Self::OnAreaUpgrade);
    // Closing this way hides the window but keeps areaView and areaModel; they are cleared in
    // OnAreaHideInfo.
    closeButton->Clicked.Subscribe(this, [this] { SwitchVisibility(false); });

    // Each button gets a matching trio: the check for its price, the request to the scene, and the
    // shop page for the points it costs.
    InitActionButton(*exploreButton, &PlayerProfileService::HasResourcesToExploreArea,
                     &IWorldMapSceneController::ExploreArea, ShopLayout::EXPLORATION_POINTS);
    InitActionButton(*conquerButton, &PlayerProfileService::HasResourcesToConquerArea,
                     &IWorldMapSceneController::ConquerArea, ShopLayout::CONQUER_POINTS);
    InitActionButton(*upgradeButton, &PlayerProfileService::HasResourcesToUpgradeArea,
                     &IWorldMapSceneController::UpgradeArea, ShopLayout::WISDOM_POINTS);
    // The player comes from a service and not from this scene, so this subscription is taken back
    // in OnSceneChangeCleanup.
    Service<PlayerProfileService>().Player()->GameItemAmountChanged.Subscribe(this,
                                                                              &Self::OnPlayerGameItemAmountChanged);
}

void WorldMapAreaInfoWindowController::SwitchVisibility(bool isVisible) {
    // Hiding works without a view, but showing needs one, because its window position is read
    // below.
    if (areaView) {
        areaView->ShowOutline(isVisible);
    }
    if (isVisible) {
        // The content is rendered at once, while the window itself grows later, in its turn.
        RenderAreaState();
        ShowAnimated(areaView->AreaInfoWindowPosition());
    } else {
        HideAnimated();
    }
}

void WorldMapAreaInfoWindowController::OnSceneChangeCleanup() {
    Service<PlayerProfileService>().Player()->GameItemAmountChanged.Unsubscribe(this);
}

// One function serves all three actions through member pointers. The condition tests areaModel
// first, so it is false without an area and never dereferences a null one.
void WorldMapAreaInfoWindowController::InitActionButton(ConditionalActionButtonController& button, Condition canPay,
                                                        Request request, ShopLayout shopLayout) {
    // After an action the window has no area, but its button can be tapped until it has shrunk away.
    button.Init([this, request] { (*SceneController<IWorldMapSceneController>().*request)(*areaModel); },
                [this, shopLayout] {
                    if (areaModel) {
                        // The window is closed before the shop opens, and the outline goes out
                        // with it.
                        SwitchVisibility(false);
                        SceneController<IShopAwareController>()->ShowShop(shopLayout);
                    }
                },
                [this, canPay] { return areaModel && (Service<PlayerProfileService>().*canPay)(*areaModel); });
}

void WorldMapAreaInfoWindowController::OnAreaShowInfo(const core::Handle<IWorldMapAreaView>& view,
                                                      const core::Handle<WorldMapAreaModel>& model) {
    // Another area may still be shown; its outline has to go out before the view is overwritten,
    // for afterwards nothing here could reach it.
    if (areaView) {
        areaView->ShowOutline(false);
    }
    areaView = view.Cast<WorldMapAreaView>();
    // May be null, for an area that is still to come.
    areaModel = model;
    SwitchVisibility(true);
}

void WorldMapAreaInfoWindowController::OnAreaHideInfo() {
    // Hidden before the area is forgotten, so that its outline goes out with the window.
    if (Object().IsActiveSelf()) {
        SwitchVisibility(false);
    }
    // Cleared even if the window was already inactive. From here on the buttons' conditions are
    // false, and a queued reopening finds the place free.
    areaModel = nullptr;
    areaView = nullptr;
}

void WorldMapAreaInfoWindowController::OnAreaUpgrade(const core::Handle<WorldMapAreaModel>& model) {
    // The view is looked up by area type now and captured, because areaView may be empty by the
    // time the queue gets there.
    const auto view = inputContext->WorldMap->AreasByType().At(model->Entity->AreaType);
    // Queued before the area's own growth, so that the window is queued to open after it.
    const auto reopen = [this, view, model] {
        // Tested when its turn comes: if the player has opened another area meanwhile, that one
        // stays and the upgrade is not shown.
        if (model && !areaModel) {
            OnAreaShowInfo(view, model);
        }
    };
    Sequencer().EnqueueAnimation(code::ScriptAnimationProvider(reopen, 0, this, "info screen shows the upgrade"));
}

void WorldMapAreaInfoWindowController::OnPlayerGameItemAmountChanged(const GameItem* /*item*/, int /*change*/) const {
    if (areaModel) {
        // All three are checked again, whichever item changed, hidden ones included. A purchase
        // made while the window is open can thus make an action affordable without reopening it.
        for (const auto& button : {exploreButton, conquerButton, upgradeButton}) {
            button->CheckCondition();
        }
    }
}

void WorldMapAreaInfoWindowController::RenderAreaState() const {
    // Switched off first, so a state that offers no action shows no button left over from the area
    // before.
    for (const auto& button : {exploreButton, conquerButton, upgradeButton}) {
        button->Object().SetActive(false);
    }
    if (!areaModel) {
        RenderTexts(I18N_COMING_SOON_AREA_TITLE_KEY, I18N_COMING_SOON_AREA_KEY);
        return;
    }

    const WorldMapAreaModel& area = *areaModel;
    // A state offers at most one action: exploring when visible, conquering when explored,
    // upgrading when conquered. A hidden area does not even give its name.
    switch (area.Entity->State) {
    case WorldMapAreaState::HIDDEN:
        RenderTexts(I18N_HIDDEN_AREA_TITLE_KEY, I18N_HIDDEN_AREA_KEY);
        break;
    case WorldMapAreaState::VISIBLE:
        RenderTexts(area.Entity->AreaType->Name, I18N_VISIBLE_AREA_KEY);
        // A visible area that cannot be explored yet keeps its text but gets no button; explored
        // areas are treated alike for conquering.
        if (WorldMapAreaService::IsAreaExplorable(area)) {
            RenderActionButton(*exploreButton, WorldMapAreaService::CalculateAreaExplorationCost(area));
        }
        break;
    case WorldMapAreaState::EXPLORED:
        RenderTexts(area.Entity->AreaType->Name, I18N_EXPLORED_AREA_KEY);
        if (WorldMapAreaService::IsAreaConquerable(area)) {
            RenderActionButton(*conquerButton, WorldMapAreaService::CalculateAreaConquerCost(area));
        }
        break;
    case WorldMapAreaState::CONQUERED:
        RenderConqueredArea(area);
        break;
    }
}

void WorldMapAreaInfoWindowController::RenderTexts(const std::string& titleKey, const std::string& infoKey) const {
    // Both arguments are translation keys, which is why an area type's name can be passed as the
    // title.
    title->SetText(Translate(titleKey));
    info->SetText(Translate(infoKey));
    info->Object().SetActive(true);
    // Text and details exclude each other. RenderConqueredArea switches them the other way round,
    // so one window can go from either kind of area to the other.
    details->SwitchVisibility(false);
}

void WorldMapAreaInfoWindowController::RenderConqueredArea(const WorldMapAreaModel& area) const {
    title->SetText(Translate(area.Entity->AreaType->Name));
    info->Object().SetActive(false);
    // At the highest level the button stays off, but the income below is still shown.
    if (WorldMapAreaService::IsAreaUpgradable(area) && !WorldMapAreaService::IsAreaReachedMaxLevel(area)) {
        RenderActionButton(*upgradeButton, WorldMapAreaService::CalculateAreaUpgradeCost(area));
    }

    // The time between two yields becomes text here and is then inserted into the translated title
    // above the list of loot.
    const auto delay = code::DateTimeFormatter::LongFormatTimeSpan(WorldMapAreaService::CalculateAreaFarmDelay(area));
    details->InitItems(GameItemService::GetUIItemDataFromGameItems(WorldMapAreaService::CalculateAreaFarmLoot(area)));
    details->InitTitle(Translate(I18N_AREA_FARM_INCOME_KEY, {delay}));
    details->SwitchVisibility(true);
}

} // namespace tarnwick::vyk
