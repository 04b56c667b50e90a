/*
 * Dresses one portrait of a story's cast and switches it between its speaking and listening looks.
 * Init stores the actor and both looks, so it must run before ShowActorState reads them. For the
 * name plates, the panel first measures names with PlateWidthFor and then sizes each plate with
 * FitPlate.
 */
#include "shell/ui/story/StoryActorController.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/animation/AnimationSequencer.h"
#include "shell/config/StoryAssets.h"

namespace tarnwick::vyk {

namespace {

constexpr float SCALE_SECONDS = 0.1F;

} // namespace

void StoryActorController::Fields(core::FieldTable& fields) {
    BaseUIItemController::Fields(fields);
    fields("actorIconBg", actorIconBg)("actorNameBg", actorNameBg);
}

void StoryActorController::Init(const UIItemData& data, const StoryActor& storyActor, StoryActorLook active,
                                StoryActorLook inactive) {
    Init(data);
    // The reference cast throws std::bad_cast for an actor that is not a StoryActorSO, whose
    // colours are needed below.
    const auto& asset = dynamic_cast<const StoryActorSO&>(storyActor);
    if (actorIconBg) {
        actorIconBg->Tint = asset.BgColor;
    }
    Title->Tint = asset.TextColor;
    actor = &storyActor;
    activeLook = active;
    inactiveLook = inactive;
}

void StoryActorController::ShowActorState(bool isActive) {
    for (const auto& background : {actorNameBg, actorIconBg}) {
        if (background) {
            background->Object().SetActive(isActive);
        }
    }
    const StoryActorLook& look = isActive ? activeLook : inactiveLook;
    Icon->Tint = look.color;
    const engine::Tween scale = engine::tween::Scale(Icon->Object(), look.scale, SCALE_SECONDS);
    Sequencer().EnqueueAnimation(code::TweenAnimationProvider(scale, actor->Name + " story actor icon animated "));
}

// Puts the name into the title just long enough to measure the plate around it, then restores the
// earlier text.
float StoryActorController::PlateWidthFor(const std::string& name) const {
    const std::string shown = Title->GetText();
    Title->SetText(name);
    const float width = core::Require(engine::RectTransform::Of(actorNameBg->Object())).PreferredWidth();
    Title->SetText(shown);
    return width;
}

// The shift replaces the old x instead of adding to it: calling twice with 20 leaves the plate at
// 20, not 40.
void StoryActorController::FitPlate(float width, float shift) const {
    engine::RectTransform& plate = core::Require(engine::RectTransform::Of(actorNameBg->Object()));
    plate.SetSizeDelta({width, plate.PreferredHeight(width)});
    plate.SetAnchoredPosition({shift, plate.AnchoredPosition().y});
}

} // namespace tarnwick::vyk
