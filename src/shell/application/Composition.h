#pragma once

#include "engine/scene/Component.h"
#include "framework/locator/SimpleLocator.h"
#include "rules/GameRules.h"

namespace tarnwick::code {
class AudioSoundPlayer;
}

namespace tarnwick::vyk {

class ApplicationSettingsSO;
class DataFolderLock;

/// What the boot scene contributes to the composition.
struct CompositionParts {
    void Fields(core::FieldTable& fields);

    GameItemService* gameItemService = nullptr;
    core::Handle<code::AudioSoundPlayer> soundPlayer;
    core::Handle<code::AudioSoundPlayer> loopSoundPlayer;
    core::Handle<code::AudioSoundPlayer> musicPlayer;
    /// Every view factory on this object or below it is registered.
    core::Handle<engine::SceneObject> viewFactories;
};

/// Makes and owns the rules and every service, registers them in the application's locator, and loads the save. It
/// holds the data folder for the whole run.
class Composition {
public:
    /// Throws for broken data, or a data folder that another game holds, and has then written nothing.
    Composition(code::SimpleLocator& appLocator, const ApplicationSettingsSO& settings, const CompositionParts& parts,
                bool initStoreServices);
    Composition(const Composition&) = delete;
    Composition& operator=(const Composition&) = delete;
    ~Composition();

private:
    /// Makes a Service and registers it under Key.
    template <class Key, class Service = Key, class... Arguments> Service& Add(Arguments&&... arguments);

    void AddStorage(const ApplicationSettingsSO& settings);
    void AddAds(const ApplicationSettingsSO& settings);
    void AddAnalytics();
    void AddDebugConsole();

    code::SimpleLocator& locator;
    /// Taken before anything is read or written, and last to go.
    std::unique_ptr<DataFolderLock> folderLock;
    GameRules rules;
    std::vector<std::unique_ptr<core::Owner>> services;
};

} // namespace tarnwick::vyk
