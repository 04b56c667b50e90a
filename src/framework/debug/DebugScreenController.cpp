/*
 * Connects a command line to the DebugService found through a locator, and copies the kept log
 * lines into a text when they change. Show has to come first, since it stores the locator and
 * makes the subscriptions. After that the button and the input field both lead to Execute, while
 * each late frame pulls the log text instead of having it pushed.
 */
#include "framework/debug/DebugScreenController.h"

#include "engine/scene/CallList.h"
#include "framework/debug/DebugLogProvider.h"
#include "framework/debug/DebugService.h"
#include "framework/log/Log.h"
#include "framework/util/Strings.h"

namespace tarnwick::code {

void DebugScreenController::Fields(core::FieldTable& fields) {
    fields("executeButton", executeButton)("content", content)("consoleText", consoleText);
}

void DebugScreenController::Calls(engine::CallTable& calls) {
    calls("ToggleContent", this, &DebugScreenController::ToggleContent)("Hide", this, &DebugScreenController::Hide);
}

void DebugScreenController::Show(const core::Handle<SimpleLocator>& appLocator) {
    locator = appLocator;
    InitExecuteButton();
    if (const auto input = CommandInput()) {
        // Show may run again on the same screen, so the earlier subscription goes first; a second
        // one could run a line twice for one Enter.
        input->Submitted.Unsubscribe(this);
        input->Submitted.Subscribe(this, &DebugScreenController::Execute);
    }
    Object().SetActive(true);
    DebugLogProvider::Instance()->AttachView();
}

void DebugScreenController::OnLateFrame() {
    // Taking the text also clears its changed state, so an unchanged log costs no SetText.
    if (auto text = DebugLogProvider::Instance()->TakeChangedText(); text && consoleText) {
        consoleText->SetText(std::move(*text));
    }
}

void DebugScreenController::InitExecuteButton() {
    if (!executeButton) {
        Log::Warning("Init Debug Screen: can't find execute button!");
        return;
    }
    executeButton->Clicked.Clear();
    executeButton->Clicked.Subscribe(this, &DebugScreenController::Execute);
}

core::Handle<engine::TextInput> DebugScreenController::CommandInput() const {
    const auto inputs = Object().GetComponentsInChildren<engine::TextInput>(true);
    return inputs.empty() ? nullptr : inputs.front();
}

void DebugScreenController::Execute() {
    const auto input = CommandInput();
    if (!input) {
        Log::Warning("Init Debug Screen: can't find command input field!");
        return;
    }
    const std::string line(Trim(input->GetText()));
    if (const auto service = locator->Get<DebugService>()) {
        service->ExecuteCommand(line);
    }
}

} // namespace tarnwick::code
