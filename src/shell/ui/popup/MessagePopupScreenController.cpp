/*
 * Queues messages and shows them one after another in a single popup. Show adds to the queue and
 * starts it if nothing is showing. ShowNextMessage takes the oldest message, and Close hides it,
 * runs its action and moves on to the next. A message counts as showing from the moment it is
 * taken, but as rendered only once its text is in place.
 */
#include "shell/ui/popup/MessagePopupScreenController.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/animation/AnimationSequencer.h"
#include "rules/context/GameContext.h"

#include <utility>

namespace tarnwick::vyk {

namespace {

// Above this scale the popup counts as fully grown, so the test does not depend on reaching
// exactly 1: 0.995 passes, 0.98 does not.
constexpr float ALMOST_FULL_SCALE = 0.99F;

} // namespace

void MessagePopupScreenController::Fields(core::FieldTable& fields) {
    BaseUIScreenWithBgOverlayController::Fields(fields);
    fields.Required("title", title).Required("description", description).Required("popupIcon", popupIcon);
    fields("infoIcon", infoIcon)("errorIcon", errorIcon);
}

void MessagePopupScreenController::OnCreate() {
    // Binding the buttons here means that the popup needs no scene pass before it can be closed.
    InitCloseButtons();
    Game().GlobalUIContext.ShowMessagePopup.Subscribe(this, &MessagePopupScreenController::Show);
}

void MessagePopupScreenController::Show(const std::string& titleText, const std::string& text, MessagePopupType type,
                                        core::Action onCloseAction) {
    messageQueue.push({titleText, text, type, std::move(onCloseAction)});
    if (!isShowing) {
        ShowNextMessage();
    }
}

void MessagePopupScreenController::Close() {
    if (!HasAppeared()) {
        return;
    }
    // Cleared at once, so further taps are ignored while the old text shrinks away and until the
    // next message is rendered.
    isRendered = false;
    SwitchUIAnimated(false);
    // The action is taken out before it runs, so it runs once. Since isShowing is still true, a
    // Show from inside it only queues its message, and the check below picks that up.
    if (const core::Action onClose = std::exchange(currentOnCloseAction, {})) {
        GetEngine().Invoke("A message's close action", onClose); // Its failure must not strand the other messages.
    }
    isShowing = false;
    if (!messageQueue.empty()) {
        ShowNextMessage();
    }
}

void MessagePopupScreenController::ShowNextMessage() {
    const MessageItem message = std::move(messageQueue.front());
    messageQueue.pop();
    isShowing = true;
    currentOnCloseAction = message.onCloseAction;

    // In its turn, so that the message before keeps its own text while it shrinks away.
    const auto render = core::Guard(this, [this, message] { Render(message); });
    Sequencer().EnqueueAnimation(code::ScriptAnimationProvider(render, 0, nullptr, "UI message filled in"));
    SwitchUIAnimated(true);
}

void MessagePopupScreenController::Render(const MessageItem& message) {
    title->SetText(message.title);
    description->SetText(message.text);
    popupIcon->SetSprite(message.type == MessagePopupType::ERROR ? errorIcon : infoIcon);
    isRendered = true;
}

bool MessagePopupScreenController::HasAppeared() const {
    // An idle sequencer counts too, since a scene switch may have cut the growing short.
    const bool hasGrown = Element()->LocalScale().y > ALMOST_FULL_SCALE || Sequencer().NoMoreAnimations();
    return isRendered && Element()->IsActiveSelf() && hasGrown;
}

} // namespace tarnwick::vyk
