#include "platform/sdk/SdkView.h"

#include "engine/sdk/SdkTexts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tarnwick::platform {

namespace {

/// A scene of their own, so that the views outlast the game's scene switches.
engine::SceneObject& SdkScene() {
    constexpr const char* NAME = "OutsideServices";
    auto& scenes = engine::Engine::Current().Scenes;
    const auto scene = scenes.Find(NAME);
    return scene ? *scene : *scenes.Create(NAME);
}

struct SdkRoutines {
    core::RoutineHost host{engine::Engine::FailureLogger("Outside services")};
};

} // namespace

SdkView::SdkView(const std::string& templateName)
    : root(engine::Engine::Current().Scenes.InstantiateNow({"sdk/" + templateName}, SdkScene())) {
    for (const auto& text : root->GetComponentsInChildren<engine::Text>(true)) {
        // Translated once, at opening; other texts are left as the template has them.
        if (text->GetText().starts_with("sdk.")) {
            text->SetText(SdkText(text->GetText()));
        }
    }
}

void SdkView::SetText(std::string_view part, std::string text) const {
    Part(part).GetComponent<engine::Text>()->SetText(std::move(text));
}

void SdkView::CloseOn(std::string_view button, core::Action action) const {
    // The handler keeps a copy of the view, so the caller's own may go out of scope. An empty
    // action, the default, just closes.
    Part(button).GetComponent<engine::Button>()->Clicked.Subscribe(&Root(), [view = *this, action = std::move(action)] {
        view.Close();
        if (action) {
            action();
        }
    });
}

std::string SdkText(const std::string& key, const std::vector<std::string>& parameters) {
    return engine::Engine::Current().System<engine::SdkTexts>().Translate(key, parameters);
}

core::Routine StartSdkRoutine(core::Task<> task) {
    return engine::Engine::Current().System<SdkRoutines>().host.Start(std::move(task));
}

} // namespace tarnwick::platform
