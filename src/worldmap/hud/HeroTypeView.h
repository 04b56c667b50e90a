/*
 * Declares a card that reports a tap but does not choose itself. The button raises Select, the
 * adapter tells the rules, and only then does OnSelect mark the card. Init must run before
 * InitQuickHint, OnSelect and OnAcquire, which use what it stores.
 */
#pragma once

#include "engine/assets/AssetReferences.h"
#include "rules/view/WorldMapViews.h"
#include "shell/view/BaseView.h"

namespace tarnwick::engine {
class Button;
class Image;
} // namespace tarnwick::engine

namespace tarnwick::vyk {

class QuickHintPanelController;
class WorldMapHeroTypeQuickHintButtonController;

/// One card of the hero selector: chosen, owned or locked.
class HeroTypeView : public BaseView, public IHeroTypeView {
public:
    void Fields(core::FieldTable& fields) override;

    using BaseView::Init;
    // This overload would hide the base's Init with one argument, which the using declaration
    // keeps visible.
    void Init(code::SimpleLocator& locator, const GameItem* heroTypeGameItem, bool isHeroTypeSelected,
              bool isHeroTypeAvailable) override;
    void InitQuickHint(const GameItem* heroTypeGameItem, const core::Handle<QuickHintPanelController>& panel) const;

    void OnSelect() override;
    void OnDeselect() override { ShowSelection(false); }
    void OnAcquire(const GameItem* heroTypeGameItem) override;

    /// The background while it is chosen; set it before Init.
    const engine::Sprite* ActiveBackground = nullptr;

private:
    // Sets every part of the card, so it can be called again whenever the state changes.
    void Show(const GameItem& heroTypeGameItem, bool isSelected, bool isAvailable);
    void ShowSelection(bool isSelected) const;
    void ShowBackground(const engine::Sprite* sprite) const;

    core::Handle<engine::Image> icon;
    core::Handle<engine::Image> background;
    core::Handle<engine::Button> button;
    core::Handle<engine::SceneObject> selectedMark;
    core::Handle<engine::SceneObject> lockObject;
    // The sprites are not owned and must outlive the card.
    const engine::Sprite* inactiveBackground = nullptr;
    const engine::Sprite* disabledBackground = nullptr;
    core::Handle<WorldMapHeroTypeQuickHintButtonController> quickHintButton;
};

} // namespace tarnwick::vyk
