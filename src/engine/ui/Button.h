#pragma once

#include "engine/assets/AssetReferences.h"
#include "engine/scene/CallList.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace tarnwick::engine {

/// Raises Clicked when it is tapped, and looks pressed while it is held.
class Button : public Widget, public IPointerHandler {
public:
    /// What its state does to the drawing of its object and all below it; their transforms stay free for tweens.
    struct Look {
        Color tint;
        /// How far what lies on its face moves down.
        float sink = 0;
    };

    void Fields(core::FieldTable& fields) override;

    void SetInteractable(bool value);
    const Look& CurrentLook() const { return look; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    /// The calls that the scene binds under "onClick" run as well, and Clear does not remove them.
    core::Signal<> Clicked;

protected:
    void OnEnable() override;

private:
    void Show(bool pressed);

    bool interactable = true;
    bool showsPress = true;
    const Sprite* disabledSprite = nullptr;
    CallList onClick;
    Look look;
};

} // namespace tarnwick::engine
