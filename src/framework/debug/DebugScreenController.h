#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "framework/locator/SimpleLocator.h"

namespace tarnwick::code {

/// The debug console's screen: runs the line in the first TextInput below it, at its button or at Enter, and shows the
/// mirrored log. Its template may bind the calls "ToggleContent" and "Hide".
class DebugScreenController : public engine::Component {
public:
    void Fields(core::FieldTable& fields) override;
    void Calls(engine::CallTable& calls) override;

    /// The locator is where the DebugService is found.
    void Show(const core::Handle<SimpleLocator>& appLocator);
    void Hide() { Object().SetActive(false); }
    void ToggleContent() { content->SetActive(!content->IsActiveInHierarchy()); }

protected:
    void OnLateFrame() override;

private:
    void InitExecuteButton();
    core::Handle<engine::TextInput> CommandInput() const;
    void Execute();

    core::Handle<SimpleLocator> locator;
    core::Handle<engine::Button> executeButton;
    core::Handle<engine::SceneObject> content;
    core::Handle<engine::Text> consoleText;
};

} // namespace tarnwick::code
