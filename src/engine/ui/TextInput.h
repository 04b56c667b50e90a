#pragma once

#include "engine/device/DeviceEvent.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

namespace tarnwick::engine {

/// One line that the player types after tapping it.
class TextInput : public Widget, public IPointerHandler {
public:
    void Fields(core::FieldTable& fields) override;

    const std::string& GetText() const { return value; }
    void SetText(std::string newValue);
    bool HasFocus() const;

    void OnPointerClick(const PointerEvent& event) override;
    void OnTyped(const TextEvent& event);
    void OnKey(KeyEvent key);

    /// Enter was pressed.
    core::Signal<> Submitted;

protected:
    void OnLoaded() override;
    void OnFrame() override { Show(); }
    void OnDisable() override;

private:
    void Show() const;

    std::string value;
    Handle<Text> text;
    Handle<SceneObject> placeholder;
};

} // namespace tarnwick::engine
