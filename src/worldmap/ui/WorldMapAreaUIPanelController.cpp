/*
 * Draws an area's panel from the values that its view passes in, and sends clicks on the two farm
 * buttons back to that view. The click handlers use the view without a check, so Init must supply
 * it before a button can be clicked. Show redraws the marker and the farm part together, while
 * OnFarmTimerChange replaces just the time text.
 */
#include "worldmap/ui/WorldMapAreaUIPanelController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/formatter/DateTimeFormatter.h"
#include "rules/view/WorldMapViews.h"

namespace tarnwick::vyk {

void WorldMapAreaUIPanelController::Fields(core::FieldTable& fields) {
    BaseUIElementController::Fields(fields);
    fields.Required("stateMarker", stateMarker)("visibleStateIcon", visibleStateIcon);
    fields("exploredStateIcon", exploredStateIcon)("conqueredStateIcon", conqueredStateIcon);
    fields.Required("farmPanel", farmPanel).Required("timerPanel", timerPanel).Required("timerText", timerText);
    fields.Required("buttonsPanel", buttonsPanel).Required("farmButton", farmButton);
    fields.Required("extraFarmButton", extraFarmButton);
}

void WorldMapAreaUIPanelController::OnPlayerInputContextReady(ISceneController& controller) {
    BaseUIElementController::OnPlayerInputContextReady(controller);
    farmButton->Clicked.Subscribe(this, [this] { areaView->Farm(); });
    extraFarmButton->Clicked.Subscribe(this, [this] { areaView->ExtraFarm(); });
}

void WorldMapAreaUIPanelController::Init(engine::SceneObject& parent, IWorldMapAreaView& view) {
    Object().SetParent(parent);
    areaView = &view;
}

// Without farming, the marker changes and the rest of the farm panel keeps its old content while
// hidden. With farming, isFarmed picks one of two inner panels: true shows the timer and hides the
// buttons, false does the reverse.
void WorldMapAreaUIPanelController::Show(WorldMapAreaState state, bool isPossibleToFarm, bool isFarmed,
                                         core::TimeSpan timeLeft) const {
    constexpr float SWITCH_SECONDS = 0.1F;
    stateMarker->SetSprite(IconOf(state));
    if (!isPossibleToFarm) {
        farmPanel->SetActive(false);
        return;
    }

    OnFarmTimerChange(timeLeft);
    // The hiding step depends on this element's own active flag, but the request to show the panel
    // below is made either way.
    if (Element()->IsActiveSelf()) {
        SwitchVisibilityAnimated(farmPanel, false, SWITCH_SECONDS);
    }
    timerPanel->SetActive(isFarmed);
    buttonsPanel->SetActive(!isFarmed);
    SwitchVisibilityAnimated(farmPanel, true, SWITCH_SECONDS);
}

void WorldMapAreaUIPanelController::OnFarmTimerChange(core::TimeSpan timeLeft) const {
    timerText->SetText(code::DateTimeFormatter::ShortFormatTimeSpan(timeLeft));
}

const engine::Sprite* WorldMapAreaUIPanelController::IconOf(WorldMapAreaState state) const {
    switch (state) {
    case WorldMapAreaState::VISIBLE:
        return visibleStateIcon;
    case WorldMapAreaState::EXPLORED:
        return exploredStateIcon;
    case WorldMapAreaState::CONQUERED:
        return conqueredStateIcon;
    default:
        // Handing back the current sprite lets Show set the marker for any state without a special
        // case.
        return stateMarker->GetSprite();
    }
}

} // namespace tarnwick::vyk
