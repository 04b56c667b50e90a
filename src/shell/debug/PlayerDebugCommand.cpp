/*
 * Replaces the player's progress, passes tutorials or loads another locale. The actions work
 * through the services passed in and, for settings, scenes and quitting, through the one
 * ApplicationController. Both profile actions share StartAfreshAndQuit and differ only in the
 * settings they hand it.
 */
#include "framework/i18n/II18nService.h"
#include "rules/item/GameItemService.h"
#include "rules/player/TutorialService.h"
#include "rules/raid/RaidService.h"
#include "rules/save/GameContextService.h"
#include "rules/worldmap/WorldMapService.h"
#include "shell/application/ApplicationController.h"
#include "shell/config/ApplicationSettingsSO.h"
#include "shell/debug/DebugCommands.h"

namespace tarnwick::vyk {

namespace {

using code::SimpleLocator;

ApplicationController& App() {
    return ApplicationController::Instance();
}

// Quitting comes last: if the profile cannot be applied and that throws, the application keeps
// running.
void StartAfreshAndQuit(const ApplicationSettingsSO& settings, SimpleLocator& services) {
    settings.playerProfile->UseProfileAndResetOtherData(services, settings);
    ApplicationController::Quit();
}

/// The profile of the build that runs: in a debug build that is the debug profile.
void Reset(const std::string& /*parameters*/, SimpleLocator& services, SimpleLocator& /*entityFactories*/) {
    StartAfreshAndQuit(App().AppSettings(), services);
}

void UseDebugProfile(const std::string& /*parameters*/, SimpleLocator& services, SimpleLocator& /*entityFactories*/) {
    StartAfreshAndQuit(App().DebugAppSettings(), services);
}

/// Throws outside a raid.
void PassRaidTutorial(const SimpleLocator& services) {
    services.Get<RaidService>()->CompleteTutorialRaid(false);
    services.Get<RaidService>()->StopCurrentRaid();
}

void PassWorldMapTutorial(const SimpleLocator& services) {
    const GameItem* marker = services.Get<GameItemService>()->WorldMapTutorialPassedReward;
    // One marker item is accepted as a tutorial reward and saved before the world map is stopped,
    // so the save does not depend on the stop going well.
    services.Get<TutorialService>()->AcceptTutorialReward({{marker, 1}});
    services.Get<GameContextService>()->SaveGameContext();
    services.Get<WorldMapService>()->StopWorldMap();
}

void PassTutorial(const std::string& which, SimpleLocator& services, SimpleLocator& /*entityFactories*/) {
    // With "all", the raid part comes first, and if it throws, neither the world map part nor the
    // scene change is reached. "raid" alone leads to the world map's tutorial scene, "worldmap"
    // and "all" to the world map itself. Other text matches no branch and does nothing.
    if (which == "raid" || which == "all") {
        PassRaidTutorial(services);
    }
    if (which == "worldmap" || which == "all") {
        PassWorldMapTutorial(services);
        App().LoadWorldMapScene();
    } else if (which == "raid") {
        App().LoadWorldMapTutorialScene();
    }
}

void SetLocale(const std::string& locale, SimpleLocator& services, SimpleLocator& /*entityFactories*/) {
    services.Get<code::II18nService>()->LoadLocale(locale, nullptr);
}

} // namespace

PlayerDebugCommand::PlayerDebugCommand()
    : BaseDebugCommand(
          "player",
          {{"reset", Reset, "- reset player profile to initial state and restarts the app"},
           {"debug", UseDebugProfile, "- loads debug player profile and restarts the app"},
           {"passtutorial", PassTutorial,
            "<all>|<raid>|<worldmap> - emulate passing all/raid/worldmap tutorials and add corresponding game items to "
            "player context"},
           {"setlocale", SetLocale, "<locale> - set specific locale (en,ru,jp...)"}}) {}

} // namespace tarnwick::vyk
