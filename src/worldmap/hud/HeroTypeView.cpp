/*
 * Draws one hero-type card and animates it. Init and OnAcquire go through Show, which sets the
 * whole card, while choosing and deselecting touch only the mark and the background. The card's
 * look changes at once, but its animations are queued in the shared sequencer and may play later.
 */
#include "worldmap/hud/HeroTypeView.h"

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/animation/AnimationSequencer.h"
#include "worldmap/hud/WorldMapHeroTypeQuickHintButtonController.h"

namespace tarnwick::vyk {

void HeroTypeView::Fields(core::FieldTable& fields) {
    fields.Required("icon", icon).Required("background", background).Required("button", button);
    fields.Required("selectedMark", selectedMark).Required("lockObject", lockObject);
    // These sprites are not marked as required: a null one switches the background image off.
    fields("inactiveBackground", inactiveBackground)("disabledBackground", disabledBackground);
    fields.Required("quickHintButton", quickHintButton);
}

void HeroTypeView::Init(code::SimpleLocator& locator, const GameItem* heroTypeGameItem, bool isHeroTypeSelected,
                        bool isHeroTypeAvailable) {
    // Comes first, as it sets the locator that InitQuickHint uses and the sequencer that the
    // animations are queued in.
    BaseView::Init(locator);
    Show(core::Require(heroTypeGameItem), isHeroTypeSelected, isHeroTypeAvailable);
}

void HeroTypeView::InitQuickHint(const GameItem* heroTypeGameItem,
                                 const core::Handle<QuickHintPanelController>& panel) const {
    quickHintButton->Init(core::Require(heroTypeGameItem), panel, *Locator);
}

void HeroTypeView::OnSelect() {
    const auto pulse = engine::Sequence(this)
                           .Append(engine::tween::Scale(Object(), 1.2F, 0.1F))
                           .Append(engine::tween::Scale(Object(), 1.0F, 0.1F));
    animationSequencer->EnqueueAnimation(code::TweenAnimationProvider(pulse, "hero type select"));
    ShowSelection(true);
}

void HeroTypeView::OnAcquire(const GameItem* heroTypeGameItem) {
    // A newly gained type is unlocked but not yet chosen, hence false and true.
    Show(core::Require(heroTypeGameItem), false, true);
    const auto cheer = engine::Sequence(this)
                           .Append(engine::tween::Scale(Object(), 1.2F, 0.25F))
                           .Append(engine::tween::Jump(Object(), Object().Position(), 50, 3, 1))
                           .Append(engine::tween::Scale(Object(), 1.0F, 0.25F));
    animationSequencer->EnqueueAnimation(code::TweenAnimationProvider(cheer, "hero type acquire"));
}

void HeroTypeView::Show(const GameItem& heroTypeGameItem, bool isSelected, bool isAvailable) {
    icon->SetSprite(GetEngine().Assets.FindSprite(heroTypeGameItem.Icon));
    ShowSelection(isSelected);
    button->SetInteractable(isAvailable);
    lockObject->SetActive(!isAvailable);
    // Must follow ShowSelection, which sets a background of its own and would overwrite this one.
    if (!isAvailable) {
        ShowBackground(disabledBackground);
    }
    // Show runs again when the type is acquired. Without the clearing, a tap would then raise
    // Select twice. It also drops any other subscriber of the button.
    button->Clicked.Clear();
    button->Clicked.Subscribe(this, [this] { Select(); });
}

void HeroTypeView::ShowSelection(bool isSelected) const {
    selectedMark->SetActive(isSelected);
    ShowBackground(isSelected ? ActiveBackground : inactiveBackground);
}

void HeroTypeView::ShowBackground(const engine::Sprite* sprite) const {
    background->SetSprite(sprite);
    // With no sprite the image is disabled, and a later call with a sprite enables it again.
    background->SetEnabled(sprite != nullptr);
}

} // namespace tarnwick::vyk
