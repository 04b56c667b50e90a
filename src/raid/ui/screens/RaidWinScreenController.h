#pragma once

#include "engine/assets/AssetReferences.h"
#include "raid/ui/screens/BaseRaidResultScreenController.h"
#include "shell/controller/BaseFXController.h"

namespace tarnwick::engine {
class Image;
class Slider;
} // namespace tarnwick::engine

namespace tarnwick::code {
class I18nText;
}

namespace tarnwick::vyk {

class BaseUIItemsPanelController;

/// Shows a won raid's loot and how far the area's series has come, and offers more gold for an ad.
class RaidWinScreenController : public BaseRaidResultScreenController {
public:
    void Fields(core::FieldTable& fields) override;
    void SwitchAndOverlayUIAnimated(bool isVisible, float duration = VISIBILITY_DURATION) override;
    void OnGetExtraLoot() const;

private:
    void ShowRaidLoot() const;
    void ShowRaidProgress(int nextValue, int maxValue) const;
    void ShowExtraLootText() const;

    core::Handle<BaseUIItemsPanelController> raidLootPanel;
    core::Handle<code::I18nText> areaTitle;
    core::Handle<engine::Text> areaSeed;
    core::Handle<engine::Slider> areaRaidsProgressSlider;
    core::Handle<engine::Image> progressSliderImage;
    const engine::Sprite* progressSliderImageCompleted = nullptr;
    core::Handle<engine::SceneObject> extraLootButton;
    core::Handle<engine::Text> extraLootText;
    BaseFXController extraLootSound;
};

} // namespace tarnwick::vyk
