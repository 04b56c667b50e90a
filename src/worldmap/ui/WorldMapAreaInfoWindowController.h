#pragma once

#include "rules/context/ShopContext.h"
#include "rules/item/GameItem.h"
#include "worldmap/ui/BaseWorldMapInfoWindowController.h"

namespace tarnwick::engine {
class Button;
class Text;
} // namespace tarnwick::engine

namespace tarnwick::vyk {

class BaseUIItemsPanelController;
class ConditionalActionButtonController;
class IWorldMapAreaView;
class IWorldMapSceneController;
class PlayerProfileService;
class WorldMapAreaModel;
class WorldMapAreaView;

/// Opens over a tapped area: it tells the area's state and income, and offers the one action that the state allows.
class WorldMapAreaInfoWindowController : public BaseWorldMapInfoWindowController {
public:
    static constexpr const char* I18N_HIDDEN_AREA_TITLE_KEY = "worldmap.area.hidden.title";
    static constexpr const char* I18N_HIDDEN_AREA_KEY = "worldmap.area.hidden";
    static constexpr const char* I18N_VISIBLE_AREA_KEY = "worldmap.area.visible";
    static constexpr const char* I18N_EXPLORED_AREA_KEY = "worldmap.area.explored";
    static constexpr const char* I18N_COMING_SOON_AREA_TITLE_KEY = "worldmap.area.comingsoon.title";
    static constexpr const char* I18N_COMING_SOON_AREA_KEY = "worldmap.area.comingsoon";
    static constexpr const char* I18N_AREA_FARM_INCOME_KEY = "worldmap.area.farm.income";

    void Fields(core::FieldTable& fields) override;
    void OnPlayerInputContextReady(ISceneController& controller) override;

    /// Showing needs an area, so only the input context's AreaShowInfo opens the window.
    void SwitchVisibility(bool isVisible) override;

protected:
    void OnSceneChangeCleanup() override;

private:
    using Condition = bool (PlayerProfileService::*)(const WorldMapAreaModel&) const;
    using Request = void (IWorldMapSceneController::*)(WorldMapAreaModel&);

    /// A player who cannot pay is sent to that page of the shop.
    void InitActionButton(ConditionalActionButtonController& button, Condition canPay, Request request,
                          ShopLayout shopLayout);

    void OnAreaShowInfo(const core::Handle<IWorldMapAreaView>& view, const core::Handle<WorldMapAreaModel>& model);
    void OnAreaHideInfo();
    /// The rules close the window for an upgrade. It opens again on the area once the area has grown, with the income
    /// of its new level and what the next one costs.
    void OnAreaUpgrade(const core::Handle<WorldMapAreaModel>& model);
    void OnPlayerGameItemAmountChanged(const GameItem* item, int change) const;

    void RenderAreaState() const;
    void RenderTexts(const std::string& titleKey, const std::string& infoKey) const;
    void RenderConqueredArea(const WorldMapAreaModel& area) const;

    core::Handle<engine::Text> title;
    core::Handle<engine::Text> info;
    core::Handle<BaseUIItemsPanelController> details;
    core::Handle<engine::Button> closeButton;
    core::Handle<ConditionalActionButtonController> exploreButton;
    core::Handle<ConditionalActionButtonController> conquerButton;
    core::Handle<ConditionalActionButtonController> upgradeButton;

    /// Empty for an area that is coming soon.
    core::Handle<WorldMapAreaModel> areaModel;
    core::Handle<WorldMapAreaView> areaView;
};

} // namespace tarnwick::vyk
