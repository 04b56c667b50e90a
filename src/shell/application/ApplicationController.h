#pragma once

#include "core/Signal.h"
#include "engine/scene/Component.h"
#include "framework/locator/SimpleLocator.h"

#include <exception>

namespace tarnwick::vyk {

class ApplicationSettingsSO;
class ApplicationTimer;
class Composition;
class SceneFlow;
struct CompositionParts;

/// How a program wants the application started; a system of the engine, set before the boot scene is loaded.
struct LaunchOptions {
    bool initStoreServices = true;
};

/// Lives in the boot scene for the whole run: composes the game when it is created, switches the scene on top of the
/// boot scene, and saves when the application is paused, loses focus or quits.
class ApplicationController : public engine::Component {
public:
    static constexpr const char* APPLICATION_SCENE = "Application";
    static constexpr const char* USER_CONSENT_SCENE = "UserConsent";
    static constexpr const char* WORLD_MAP_SCENE = "WorldMap";
    static constexpr const char* WORLD_MAP_TUTORIAL_SCENE = "WorldMapTutorial";
    static constexpr const char* RAID_SCENE = "Raid";
    /// What the player is told when a scene cannot be built; closing the message ends the game, which saves.
    static constexpr const char* I18N_SCENE_FAILED_KEY = "message.popup.text.scene.failed";

    ApplicationController();
    ~ApplicationController() override;

    /// Throws when there is none. It and its services outlast the destroy hook of every other component.
    static ApplicationController& Instance() { return core::Require(instance); }

    void Fields(core::FieldTable& fields) override;

    /// False when broken data or a save that cannot be read ended the composition; the game must not go on then.
    bool IsComposed() const { return timer != nullptr; }
    /// The UnreadableSaveError that ended the composition, if one did: the program ends with its line alone.
    std::exception_ptr UnreadableSave;

    /// The game context, the services and the view factories, each under its class or its interface.
    code::SimpleLocator& AppLocator() { return appLocator; }
    const ApplicationSettingsSO& AppSettings() const { return core::Require(appSettings); }
    const ApplicationSettingsSO& DebugAppSettings() const { return core::Require(debugAppSettings); }
    const ApplicationSettingsSO& ReleaseAppSettings() const { return core::Require(releaseAppSettings); }

    /// Switches once the queued animations have played. Ignored while another switch is in flight.
    void LoadScene(const std::string& sceneName);
    void ReloadScene();
    /// The tutorial raid until that is passed, and then the world map.
    void LoadInitialScene();
    void LoadRaidTutorialScene();
    /// The map's tutorial until that is passed.
    void LoadWorldMapScene();
    void LoadWorldMapTutorialScene();

    /// From a scene's controller, once its scene is set up: what fails until then ends the game with a message.
    void OnSceneSetUp();

    /// The scene on top of the boot scene; empty until the first has loaded.
    const std::string& CurrentScene() const;
    bool IsSwitchingScene() const;
    /// Whether the active scene is the ordinary raid's, which the tutorial raid's is not.
    static bool IsCurrentSceneRaid();

    bool IsPaused() const { return isPaused; }
    static void Quit();

    /// Raised once a switch, after the tweens are stopped and before the old scene is unloaded.
    core::Signal<> OnSceneChange;
    /// Stops the start-up after the locale, with nothing on top of the boot scene.
    bool SkipLoadingInitialScene = false;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFixedStep() override;
    void OnPause(bool paused) override;
    void OnFocus(bool hasFocus) override;
    void OnQuit() override;

private:
    void InitApp(bool initStoreServices);
    void OnSceneBuildFailed() const;
    void InitAppSettings();
    void OnLocaleLoaded();
    void SetPaused(bool paused);
    void SaveGameContext();

    static inline ApplicationController* instance = nullptr;

    const ApplicationSettingsSO* debugAppSettings = nullptr;
    const ApplicationSettingsSO* releaseAppSettings = nullptr;
    std::unique_ptr<CompositionParts> parts;

    const ApplicationSettingsSO* appSettings = nullptr;
    code::SimpleLocator appLocator;
    std::unique_ptr<Composition> composition;
    std::unique_ptr<SceneFlow> sceneFlow;
    std::unique_ptr<ApplicationTimer> timer;
    bool isPaused = false;
};

} // namespace tarnwick::vyk
