#pragma once

#include "framework/trigger/CustomTriggerSO.h"

namespace tarnwick::code {

/// What a tutorial step says, and what starts and completes it. Assets are unique by name, so compare pointers.
class TutorialStepDataSO : public core::DataAsset {
public:
    void Fields(core::FieldTable& fields) override {
        fields("text", Text)("startTriggers", StartTriggers)("tapToComplete", IsTapToComplete);
        fields("tapToCompleteSeconds", TapToCompleteSeconds)("completeTriggers", CompleteTriggers);
    }

    const std::string& Name() const { return AssetName; }
    bool IsAutoStart() const { return StartTriggers.empty(); }

    std::string Text;
    std::vector<CustomTriggerSO*> StartTriggers;
    bool IsTapToComplete = false;

    /// How long the tutorial's owner should wait before it lets a tap through.
    int TapToCompleteSeconds = 0;
    std::vector<CustomTriggerSO*> CompleteTriggers;
};

} // namespace tarnwick::code
