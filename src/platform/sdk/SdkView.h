#pragma once

#include "engine/Engine.h"

namespace tarnwick::platform {

/// One of the templates in `assets/templates/sdk/`, shown above the game. Its texts that begin with "sdk." are keys.
class SdkView {
public:
    SdkView() = default;
    explicit SdkView(const std::string& templateName);

    bool IsOpen() const { return static_cast<bool>(root); }
    void Close() const { root->Destroy(); }

    engine::SceneObject& Root() const { return *root; }
    engine::SceneObject& Part(std::string_view name) const { return *root->Find(name); }
    void SetText(std::string_view part, std::string text) const;
    /// A tap on that button closes the view, and then runs `action`.
    void CloseOn(std::string_view button, core::Action action = {}) const;

private:
    core::Handle<engine::SceneObject> root;
};

/// The key's text in the game's locale.
std::string SdkText(const std::string& key, const std::vector<std::string>& parameters = {});

/// Runs a stand-in's routine in the current engine, with which it ends.
core::Routine StartSdkRoutine(core::Task<> task);

} // namespace tarnwick::platform
