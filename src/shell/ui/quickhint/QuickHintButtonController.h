#pragma once

#include "core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"
#include "rules/item/UIItemData.h"

namespace tarnwick::vyk {

class QuickHintPanelController;

/// Shows a hint beside its object for as long as that is held, after a short delay.
class QuickHintButtonController : public engine::Component, public engine::IPointerHandler {
public:
    void Fields(core::FieldTable& fields) override { fields("hintDelaySeconds", hintDelaySeconds); }

    /// Until this is called, a press shows nothing.
    virtual void Init(UIItemData hintData, const core::Handle<QuickHintPanelController>& hintPanel);

    void OnPointerDown(const engine::PointerEvent& /*event*/) override { ShowHintPanel(); }
    void OnPointerUp(const engine::PointerEvent& /*event*/) override { HideHintPanel(); }
    void OnPointerExit(const engine::PointerEvent& /*event*/) override { HideHintPanel(); }

protected:
    void OnDisable() override { HideHintPanel(); }

    /// Starts the delay anew.
    virtual void ShowHintPanel();
    void HideHintPanel();

    UIItemData data;

private:
    float hintDelaySeconds = 0.5F;
    core::Handle<QuickHintPanelController> panel;
    bool hintPanelOpen = false;
    core::Routine showHintRoutine;
};

} // namespace tarnwick::vyk
