/*
 * Runs the application from composition to quitting. OnCreate builds the services, OnFirstFrame
 * applies the player's volume and loads the locale, and the consent scene is requested once that
 * has loaded. Scene requests go on to SceneFlow, which calls back when a scene fails to build.
 * Fixed steps drive the timer of the timed events, while pausing, losing focus and quitting write
 * a save. A static instance pointer keeps a second object from composing the application again.
 */
#include "shell/application/ApplicationController.h"

#include "engine/Engine.h"
#include "framework/Framework.h"
#include "framework/audio/IAudioService.h"
#include "framework/formatter/DateTimeFormatter.h"
#include "framework/formatter/NumberFormatter.h"
#include "framework/i18n/II18nService.h"
#include "framework/log/Log.h"
#include "framework/log/LogPrefix.h"
#include "rules/context/GameContext.h"
#include "rules/context/PlayerContext.h"
#include "rules/context/RaidGenerationContext.h"
#include "rules/context/WorldMapDataContext.h"
#include "rules/generation/RaidGenerationSettings.h"
#include "rules/player/TutorialService.h"
#include "rules/raid/RaidService.h"
#include "rules/save/GameContextService.h"
#include "rules/save/IGameContextSaveLoadService.h"
#include "rules/worldmap/WorldMapAreaService.h"
#include "rules/worldmap/WorldMapService.h"
#include "shell/application/ApplicationTimer.h"
#include "shell/application/Composition.h"
#include "shell/application/LogProviders.h"
#include "shell/application/SceneFlow.h"
#include "shell/config/ApplicationSettingsSO.h"

namespace tarnwick::vyk {

namespace {

using code::Log;
using code::LogPrefix;

constexpr int TARGET_FRAME_RATE = 60;

bool IsDebugBuild() {
    return engine::Engine::Current().GetDevice().Info().isDebugBuild;
}

} // namespace

// OnSceneChange is declared before sceneFlow, so it already exists when it is handed over here.
// The string passed to the failure callback is dropped, as the player gets a fixed message.
ApplicationController::ApplicationController()
    : parts(std::make_unique<CompositionParts>()),
      sceneFlow(std::make_unique<SceneFlow>(OnSceneChange, [this](const std::string&) { OnSceneBuildFailed(); })) {}

// Only the object that composed the application takes it down; one that InitApp refused leaves the
// running one alone. The timer goes first because it holds a service from the composition, and the
// pointer is cleared last, so Instance still works while the services are destroyed.
ApplicationController::~ApplicationController() {
    if (instance == this) {
        timer.reset();
        composition.reset();
        code::ResetFramework();
        instance = nullptr;
    }
}

void ApplicationController::Fields(core::FieldTable& fields) {
    fields("skipLoadingInitialScene", SkipLoadingInitialScene);
    // Both settings are required in every build, since InitAppSettings picks between them only
    // later.
    fields.Required("debugAppSettings", debugAppSettings).Required("releaseAppSettings", releaseAppSettings);
    parts->Fields(fields);
}

// Only an unreadable save is caught here; other errors pass on to the caller. In both cases the
// timer stays null, which is what IsComposed tests.
void ApplicationController::OnCreate() {
    try {
        InitApp(GetEngine().System<LaunchOptions>().initStoreServices);
    } catch (const UnreadableSaveError&) {
        UnreadableSave = std::current_exception();
        // Without the services, the rest of the boot scene could only fail; the program is about to end.
        Object().SetActive(false);
    }
}

void ApplicationController::InitApp(bool initStoreServices) {
    if (instance != nullptr) {
        throw core::InvalidOperationError("The application has already been composed");
    }
    GetEngine().TargetFrameRate = TARGET_FRAME_RATE;
    // Set before composing, so that Instance already works for the services being made, and so
    // that the destructor still cleans up if the composition throws.
    instance = this;
    // Comes before InitAppSettings, which already writes to the log.
    InitLog(GetEngine().GetDevice());
    InitAppSettings();
    composition = std::make_unique<Composition>(appLocator, *appSettings, *parts, initStoreServices);
    // Made last: it needs the timed event service from the locator, and its existence marks the
    // composition as complete.
    timer = std::make_unique<ApplicationTimer>(GetEngine().GetDevice(), *appLocator.Get<code::TimedEventService>());
}

void ApplicationController::InitAppSettings() {
    appSettings = IsDebugBuild() ? debugAppSettings : releaseAppSettings;
    Log::log(LogPrefix::APP, "Using {} app settings", IsDebugBuild() ? "debug" : "release");
    GetEngine().Time.TimeScale = appSettings->timeScale;
}

void ApplicationController::OnFirstFrame() {
    // The composition has run InitGameContext by now, so the player context can be read.
    PlayerContext& player = *appLocator.Get<GameContext>()->PlayerContext.Value();
    appLocator.Get<code::IAudioService>()->SetVolume(player.AudioVolumeSettings);

    const auto i18n = appLocator.Get<code::II18nService>();
    if (IsDebugBuild()) {
        // A debug build replaces the saved locale at every start, with the debug locale from the
        // settings or, if that is unset, the i18n service's default. A release build keeps the
        // player's own.
        player.Locale = appSettings->debugDefaultLocale.value_or(i18n->DefaultLocale());
    }
    // Subscribed before the load, so that the first locale reaches the formatters too.
    i18n->OnLocaleLoaded.Subscribe(this, &ApplicationController::OnLocaleLoaded);
    i18n->LoadLocale(player.Locale, core::Guard(this, [this] {
                         if (!SkipLoadingInitialScene) {
                             LoadScene(USER_CONSENT_SCENE);
                         }
                     }));
}

void ApplicationController::OnLocaleLoaded() {
    const auto i18n = appLocator.Get<code::II18nService>();
    // The patterns are texts of the locale itself, so durations and numbers follow the language.
    code::DateTimeFormatter::Init(i18n->Text("locale.time.daysFormat"), i18n->Text("locale.time.hoursFormat"),
                                  i18n->Text("locale.time.minutesFormat"), i18n->Text("locale.time.secondsFormat"));
    code::NumberFormatter::Init(
        i18n->Text("locale.number.thousandsFormat"), i18n->Text("locale.number.hundredThousandsFormat"),
        i18n->Text("locale.number.millionsFormat"), i18n->Text("locale.number.decimalSeparator"),
        i18n->Text("locale.number.groupSeparator"));
}

void ApplicationController::OnSceneBuildFailed() const {
    const GlobalUIContext& screens = appLocator.Get<GameContext>()->GlobalUIContext;
    screens.ToggleGameLoading(false, {});
    screens.ShowErrorMessage(
        I18N_SCENE_FAILED_KEY, [] { Quit(); }, appLocator.Get<code::II18nService>().Get());
}

void ApplicationController::LoadScene(const std::string& sceneName) {
    sceneFlow->SwitchScene(sceneName);
}

void ApplicationController::OnSceneSetUp() {
    sceneFlow->SceneIsSetUp();
}

void ApplicationController::ReloadScene() {
    LoadScene(CurrentScene());
}

// The two tutorials are checked in turn: with the raid tutorial passed and the map's not,
// LoadWorldMapScene leads to the WorldMapTutorial scene.
void ApplicationController::LoadInitialScene() {
    if (appLocator.Get<TutorialService>()->IsRaidTutorialPassed()) {
        LoadWorldMapScene();
    } else {
        LoadRaidTutorialScene();
    }
}

void ApplicationController::LoadRaidTutorialScene() {
    const auto game = appLocator.Get<GameContext>();
    const auto raid = std::make_shared<RaidGenerationContext>();
    // The played area, not the authored one, which a won raid would change for the rest of the run.
    raid->RaidWorldMapArea = appLocator.Get<WorldMapAreaService>()->Get(appSettings->worldMap->StartingArea->Id);
    raid->HeroType = game->WorldMapContext->Hero->Entity->HeroType;
    // Put in place before the scene is requested, so that the raid's scene can find its area and
    // hero type.
    game->RaidGenerationContext = raid;
    // The scene's name comes from the settings of the area's type; without raid generation
    // settings this throws before a switch begins.
    LoadScene(core::Require(SettingsOf(raid->RaidWorldMapArea->AreaType).RaidGenerationSettings).RaidSceneName);
}

void ApplicationController::LoadWorldMapScene() {
    if (appLocator.Get<TutorialService>()->IsWorldMapTutorialPassed()) {
        LoadScene(WORLD_MAP_SCENE);
    } else {
        LoadWorldMapTutorialScene();
    }
}

void ApplicationController::LoadWorldMapTutorialScene() {
    LoadScene(WORLD_MAP_TUTORIAL_SCENE);
}

const std::string& ApplicationController::CurrentScene() const {
    return sceneFlow->CurrentScene();
}

bool ApplicationController::IsSwitchingScene() const {
    return sceneFlow->IsSwitching();
}

bool ApplicationController::IsCurrentSceneRaid() {
    // Asks the engine, as a static method has no SceneFlow at hand; the answer is false when no
    // scene is active.
    const auto scene = GetEngine().Scenes.ActiveScene();
    return scene && scene->Name == RAID_SCENE;
}

void ApplicationController::Quit() {
    GetEngine().Quit();
}

void ApplicationController::OnFixedStep() {
    // Runs at each fixed step, but Update passes time on only when more than a second has
    // gathered: with steps of 0.4 s, nothing happens at 0.4 and 0.8, and at 1.2 it ticks with the
    // whole 1.2 s.
    core::Require(timer.get()).Update();
}

void ApplicationController::OnPause(bool paused) {
    SetPaused(paused);
    if (paused) {
        Log::log(LogPrefix::APP, "Application is paused, saving the game context");
        SaveGameContext();
    }
}

void ApplicationController::OnFocus(bool hasFocus) {
    // Must be tested before SetPaused changes the flag. A pause followed by a loss of focus saves
    // once, as isPaused is already true; in the opposite order both save, because OnPause does not
    // look at the flag.
    if (!hasFocus && !isPaused) {
        Log::log(LogPrefix::APP, "Application has lost focus, saving the game context");
        SaveGameContext();
    }
    SetPaused(!hasFocus);
}

void ApplicationController::OnQuit() {
    // The raid and the map are closed before the save, so what they change in the game context is
    // still written; the log is flushed last to include lines from the save.
    appLocator.Get<RaidService>()->OnApplicationQuit();
    appLocator.Get<WorldMapService>()->OnApplicationQuit();
    SaveGameContext();
    Log::FlushLogs();
}

void ApplicationController::SetPaused(bool paused) {
    // Only the step from paused to running resets the timer. After an hour away, Reset moves its
    // start to the present, so the next Tick covers about a second and not the hour again. Pause
    // and focus share this flag, so the end of either one resumes.
    if (isPaused && !paused) {
        core::Require(timer.get()).Reset();
    }
    isPaused = paused;
}

void ApplicationController::SaveGameContext() {
    appLocator.Get<GameContextService>()->SaveGameContext();
}

} // namespace tarnwick::vyk
