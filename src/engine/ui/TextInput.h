#pragma once

#include "engine/device/DeviceEvent.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

namespace tarnwick::engine {

/// One line that the player types after tapping it. The line keeps its size: when it is longer than the rectangle
/// across which it stretches, it scrolls so that its end, where the caret is, stays in view (that rectangle clips).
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
    void Show();
    /// Widens the line beyond its holder to the left, as far as the text with its caret needs.
    void Scroll();

    std::string value;
    /// What the line's width was last set for.
    std::optional<std::string> scrolledFor;
    Handle<Text> text;
    Handle<SceneObject> placeholder;
};

} // namespace tarnwick::engine
