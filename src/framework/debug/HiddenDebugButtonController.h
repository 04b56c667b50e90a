#pragma once

#include "engine/assets/AssetReferences.h"
#include "framework/debug/DebugScreenController.h"

namespace tarnwick::code {

/// Opens the debug console when the Button on its object gets exactly the right number of taps within a window of
/// time. The first Text below it shows the count meanwhile.
class HiddenDebugButtonController : public engine::Component {
public:
    static constexpr int CLICKS_TO_OPEN_DEBUG_PANEL = 7;

    /// In seconds of scaled time from the first tap.
    static constexpr float DEBUG_PANEL_OPEN_WAITING_PERIOD = 20;

    void Fields(core::FieldTable& fields) override { fields.Required("debugScreenPrefab", debugScreenPrefab); }

    /// The console is made below `parent`, and then moved to the root of the scene `sceneName` unless that is empty.
    /// Without a parent it is made in the active scene.
    void Init(const core::Handle<SimpleLocator>& appLocator, const core::Handle<engine::SceneObject>& parent,
              std::string sceneName);

    void ShowDebugPanel();

private:
    void OnClick();
    void EndWindow();
    void ShowCounter() const;

    engine::TemplateAddress debugScreenPrefab;
    core::Handle<SimpleLocator> locator;
    core::Handle<engine::SceneObject> parentTransform;
    std::string parentScene;
    core::Handle<engine::Text> counterText;
    core::Handle<DebugScreenController> debugScreenInstance;
    int clicksCounter = 0;
};

} // namespace tarnwick::code
