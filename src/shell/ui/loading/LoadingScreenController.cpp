/*
 * Slides a curtain over or off the screen as a step in the animation sequencer, and reports when
 * that step has ended. Toggle records the wanted state at once, while the visible change waits its
 * turn, so a later call is compared with the last request and not with what is on screen.
 */
#include "shell/ui/loading/LoadingScreenController.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/animation/AnimationSequencer.h"
#include "rules/context/GameContext.h"

#include <fmt/core.h>

namespace tarnwick::vyk {

void LoadingScreenController::Fields(core::FieldTable& fields) {
    BaseUIElementController::Fields(fields);
    fields("animationDuration", animationDuration)("loadingIconAnimator", loadingIconAnimator);
}

void LoadingScreenController::OnCreate() {
    isOn = Element()->IsActiveInHierarchy();
    // Brings the icon's animator in line with the state the element was created in. Binding comes
    // afterwards, so the first toggle is compared with that state.
    ShowCurtain(isOn);
    BindToLoading();
}

void LoadingScreenController::BindToLoading() {
    Game().GlobalUIContext.ToggleGameLoading.Subscribe(this, &LoadingScreenController::Toggle);
}

void LoadingScreenController::Toggle(bool on, core::Action onComplete) {
    if (on == isOn) {
        auto name = fmt::format("LoadingScreen {} animation skipped, isOn = {}", Name(), isOn ? "True" : "False");
        // A zero-length step still goes through the queue, so onComplete does not overtake a slide
        // that was asked for earlier.
        Sequencer().EnqueueAnimation(
            code::ScriptAnimationProvider([] {}, 0, this, std::move(name), std::move(onComplete)));
    } else {
        isOn = on;
        // Touches stop at once, so that a second tap cannot ask again for what the curtain is about to cover.
        Object().GetComponent<engine::RectTransform>()->Touchable = on;
        Slide(on, onComplete);
    }
}

void LoadingScreenController::Slide(bool on, const core::Action& onComplete) {
    const auto curtain = Element()->GetComponent<engine::RectTransform>();
    const float x = curtain->AnchoredPosition().x;
    const float height = curtain->LocalRect().Size().y;
    // For a height of 1080, a show runs from 1080 to 0 and a hide from 0 to -1080.
    const float from = on ? height : 0;
    const float to = from - height;

    const auto moveTo = [curtain, x](float y) { curtain->SetAnchoredPosition({x, y}); };
    const auto start = [this, moveTo, from] {
        // Moved before it is shown, so that the curtain does not flash where its last slide left
        // it, such as at -1080.
        moveTo(from);
        ShowCurtain(true);
    };
    const auto finish = [this, on, onComplete] {
        // The final state is set before onComplete runs, so a scene load passed in there starts
        // behind a closed curtain.
        ShowCurtain(on);
        if (onComplete) {
            onComplete();
        }
    };
    const auto slide = engine::tween::Value(this, from, to, animationDuration, moveTo).SetEase(engine::Ease::LINEAR);
    Sequencer().EnqueueAnimation(code::TweenAnimationProvider(
        slide, fmt::format("LoadingScreen {} moved to ({:.2f}, {:.2f})", Name(), x, to), start, finish));
}

void LoadingScreenController::ShowCurtain(bool isShown) const {
    Element()->SetActive(isShown);
    if (loadingIconAnimator) {
        loadingIconAnimator->SetEnabled(isShown);
    }
}

} // namespace tarnwick::vyk
