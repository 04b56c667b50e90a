/*
 * Plays through the game with simulated touches and fails as soon as something does not go as
 * expected. Play passes the tutorials, then goes area by area: explore, start a raid, win raids
 * until the area has no more, conquer. The steps share one GameDriver and read the rules through
 * its services to decide what to do next. Look counts and checks each screen, and the step and
 * place it records end up in the failure message. Restarts along the way compare the progress
 * before and after, so lost or changed state stops the run.
 */
#include "app/RunProgram.h"
#include "framework/i18n/Languages.h"
#include "platform/desktop/HeadlessDevice.h"
#include "play/Commands.h"
#include "rules/context/GameContext.h"
#include "rules/context/WorldMapDataContext.h"
#include "rules/player/PlayerProfileService.h"
#include "rules/raid/RaidModel.h"
#include "rules/worldmap/WorldMapAreaService.h"
#include "rules/worldmap/WorldMapHero.h"
#include "shell/config/ItemAssets.h"
#include "shell/config/PlayerAssets.h"
#include "shell/config/WorldMapAssets.h"
#include "support/game/MapTouches.h"
#include "support/game/RaidTutorialPlayer.h"
#include "support/raid/RaidHands.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <set>

namespace tarnwick::test {

namespace {

using vyk::ApplicationController;
using AreaState = vyk::WorldMapAreaState;

struct CampaignOptions {
    std::filesystem::path shots;
    std::string locale{code::DEFAULT_LOCALE};
    glm::ivec2 window{540, 1170};
    /// Stops after that many raids of the areas are won; 0 plays them all.
    int raids = 0;
};

/// Area names as the map's template has them: "Beach".
std::string NameOf(const vyk::WorldMapArea& area) {
    // Cuts four characters off the end without checking what they are, so "BeachArea" gives
    // "Beach". The asset name has to end in "Area" for the result to match what MapArea expects.
    const std::string& type = static_cast<const vyk::WorldMapAreaTypeSO&>(*area.AreaType).AssetName;
    return type.substr(0, type.size() - std::string_view("Area").size());
}

std::string Lower(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char may hold.
    std::ranges::transform(text, text.begin(), [](unsigned char each) { return std::tolower(each); });
    return text;
}

vyk::WorldMapAreaModel& ModelOf(std::string_view name) {
    return *GameDriver::Service<vyk::WorldMapAreaService>().GetModelById(MapArea(name).Id);
}

// Returns a copy of the list, read afresh from the running game, so callers should call it again
// after a restart rather than keep the result.
std::vector<core::Handle<vyk::WorldMapArea>> Areas() {
    return GameDriver::Service<vyk::GameContext>().WorldMapContext->WorldMap->Entity->Areas;
}

std::string HeroName(const vyk::HeroType& type) {
    return static_cast<const vyk::HeroTypeSO&>(type).AssetName;
}

/// What must come back after a restart, a line each: every item's amount, every area's state and seed, the hero.
std::set<std::string> Progress(const GameDriver& game) {
    // The set is sorted, which the set_difference calls in Restart depend on. Starting each line
    // with a name keeps equal amounts of two items from merging into one line.
    std::set<std::string> lines;
    for (const auto* item : engine::Engine::Current().Data.All<vyk::GameItemSO>()) {
        lines.insert(fmt::format("{} {}", item->AssetName, game.Amount(item->AssetName)));
    }
    for (const auto& area : Areas()) {
        lines.insert(fmt::format("{}: state {}, seed {}", NameOf(*area), static_cast<int>(area->State), area->Seed));
    }
    const auto& hero = GameDriver::Service<vyk::GameContext>().WorldMapContext->Hero;
    lines.insert("hero " + HeroName(*hero->Entity->HeroType));
    return lines;
}

/// Plays the game from its first start to the last area by touches, as a player who never loses would.
class Campaign {
public:
    explicit Campaign(const CampaignOptions& chosen) : options(chosen) {
        // The result is dereferenced without a check, so the locale must be one of LANGUAGES. For
        // a locale given on the command line, the option's IsMember check sees to that.
        const auto language = std::ranges::find(code::LANGUAGES, options.locale, &code::Language::locale);
        game.device.info.systemLanguage = language->isoCode;
        game.device.SetScreenSize(options.window);
        if (!options.shots.empty()) {
            std::filesystem::create_directories(options.shots);
        }
    }

    void Play() {
        try {
            PlayTutorials();
            // The map's tutorial ends in the beach's first raid.
            PlayRaidsOfTheArea();
            // Each pass conquers one area, unless the raid limit is reached first; then
            // PlayRaidsOfTheArea returns early and IsOver ends the loop with the area still
            // unconquered.
            while (!IsOver() &&
                   std::ranges::any_of(Areas(), [](const auto& area) { return area->State != AreaState::CONQUERED; })) {
                const std::string area = NextAreaToExplore();
                Explore(area);
                StartRaidIn(area);
                PlayRaidsOfTheArea();
            }
            // A run cut short by the limit stands on a raid's win screen, not on the map, and
            // skips this last restart.
            if (!IsOver()) {
                Restart("the end");
            }
            // Counted while the game still runs, since Areas reads its services; PrintSummary then
            // needs just the stored numbers.
            areasConquered =
                std::ranges::count(Areas(), AreaState::CONQUERED, [](const auto& area) { return area->State; });
            areaCount = std::ssize(Areas());
            where = "the quit";
            game.Quit();
            game.Kill();
        } catch (const std::exception& failure) {
            // Wraps whatever was thrown below with the last screen's number and the place, which
            // Look, Restart and the start keep up to date.
            throw PlayFailure(fmt::format("The campaign failed at step {} ({}):\n{}", step, where, failure.what()));
        }
    }

    void PrintSummary() const {
        // Whole minutes, rounded down: 7530 s of the device's clock are 125 min, printed as "2 h
        // 05 min".
        const auto gameMinutes = static_cast<int>(game.device.MonotonicSeconds() / 60);
        fmt::print("Areas conquered: {} of {}\nRaids won: {}, and the tutorial's\nRestarts: {}\n", areasConquered,
                   areaCount, raidsWon, restarts);
        fmt::print("Time taken: {} h {:02} min of game time, {:.0f} s of real time, over {} screens\n",
                   gameMinutes / 60, gameMinutes % 60, platform::SteadySeconds() - startSeconds, step);
    }

private:
    /// Reads every text of the screen once the game is idle, and saves a picture of it when asked to.
    void Look(std::string_view screen) {
        // The step and the place are set before the wait, so that a failure while waiting names
        // the screen that was awaited. The step also numbers the pictures, as in
        // "007-map-tutorial.png".
        ++step;
        where = screen;
        game.WaitUntilIdle();
        GameDriver::CheckTexts();
        if (!options.shots.empty()) {
            game.Screenshot(options.shots / fmt::format("{:03}-{}.png", step, screen));
        }
    }

    /// Taps through whatever rewards, stories and lessons have come up.
    void Settle(std::string_view screen) {
        constexpr int MOST_TAPS = 50;
        constexpr std::array BUTTONS{"Reward/Collect", "Story/Next", "Tutorial/TapToContinue"};
        // Each pass looks afresh, since one tap may bring up the next window. Message popups and
        // the shop are failures here, not things to tap away. Fifty taps are allowed; a button
        // still there after them ends the run instead of looping forever.
        for (int taps = 0;; ++taps) {
            game.WaitUntilIdle();
            if (GameDriver::CanTap("MessagePopup/Ok")) {
                throw PlayFailure(fmt::format("A message came up: {}", fmt::join(GameDriver::Texts(), " | ")));
            }
            if (GameDriver::CanTap("Shop/Close")) {
                throw PlayFailure("The shop opened by itself");
            }
            // Takes the first button in the array's order that can be tapped, so a reward goes
            // before a story, and a story before a lesson.
            const auto button = std::ranges::find_if(BUTTONS, &GameDriver::CanTap);
            if (button == BUTTONS.end()) {
                return;
            }
            if (taps == MOST_TAPS) {
                throw PlayFailure(fmt::format("{} keeps coming back", *button));
            }
            const std::string_view window(*button);
            // The picture is named after the part before the slash: "Reward/Collect" on the screen
            // "map" gives "map-reward".
            Look(fmt::format("{}-{}", screen, Lower(std::string(window.substr(0, window.find('/'))))));
            game.Tap(*button);
        }
    }

    void PlayTutorials() {
        where = "the start";
        game.Start();
        if (GameDriver::App().CurrentScene() != "RaidTutorial") {
            throw PlayFailure("A new game begins in " + GameDriver::App().CurrentScene());
        }
        // Looks before each gesture, and goes on until FollowTheHand returns false; the win screen
        // must follow.
        do {
            Look("raid-tutorial");
        } while (FollowTheHand(game));
        Look("raid-tutorial-won");
        game.Tap("WinScreen/ToMap");
        game.WaitForScene(ApplicationController::WORLD_MAP_TUTORIAL_SCENE);
        Restart("the map's tutorial");

        do {
            Look("map-tutorial");
        } while (PlayMapTutorialStep(game));
    }

    /// Plays on from a raid of an area to its last, and conquers the area.
    void PlayRaidsOfTheArea() {
        const std::string area = CurrentAreaName();
        while (true) {
            PlayRaid(area);
            if (IsOver()) {
                return;
            }
            if (GameDriver::CanTap("WinScreen/NextRaid")) {
                // The scene stays the same from one raid to the next, so waiting for it would
                // prove nothing. Counting the start events before the tap does: with 3 before, the
                // wait ends at the fourth.
                const auto started = game.Events("level_start").size();
                game.Tap("WinScreen/NextRaid");
                game.WaitUntil([&] { return game.Events("level_start").size() > started; }, "the next raid");
                continue;
            }
            game.Tap("WinScreen/ToMap");
            game.WaitForScene(ApplicationController::WORLD_MAP_SCENE);
            Settle("map");
            // Until the area's seed reaches its maximum, there are raids left, and the loop starts
            // the next one from the map.
            if (vyk::WorldMapAreaService::IsAreaReachedMaxSeed(MapArea(area))) {
                break;
            }
            StartRaidIn(area);
        }
        ConquerArea(game, area);
        if (MapArea(area).State != AreaState::CONQUERED) {
            throw PlayFailure(area + " cannot be conquered with the points of its own raids");
        }
        Settle("conquered-" + Lower(area));
        ++conquests;
        // The first restart comes back at once, the one after the fifth conquest 20 hours later.
        if (conquests == 1 || conquests == 5) {
            // Most of a day away changes nothing but the clock.
            Restart("the map", conquests == 1 ? core::TimeSpan() : core::TimeSpan::From(0, 20, 0, 0));
        }
    }

    void StartRaidIn(const std::string& area) {
        SelectArea(game, area);
        Look("start-" + Lower(area));
        StartRaidFromMap(game);
        game.WaitForScene(ApplicationController::RAID_SCENE);
    }

    /// Wins the running raid by touches, and ends on its win screen.
    void PlayRaid(const std::string& area) {
        game.WaitForScene(ApplicationController::RAID_SCENE);
        // Read before the raid is played, and shown from one: seed 0 in the beach names the
        // pictures "raid-beach-1".
        const int seed = MapArea(area).Seed;
        const std::string name = fmt::format("raid-{}-{}", Lower(area), seed + 1);
        constexpr int MOST_MOVES = 1000;
        // No tower has this index, so the first pass takes a picture of the first one too.
        int tower = -1;
        for (int moves = 0;; ++moves) {
            if (RaidHands::Raid().ActiveTower != tower) {
                tower = RaidHands::Raid().ActiveTower;
                Look(fmt::format("{}-tower-{}", name, tower + 1));
            }
            // Holds after two moves of the raid that follows the tenth win. The flag is needed
            // because raidsWon is still 10 when the raid is played again. Restart has checked that
            // the area's seed is unchanged, so the name still fits.
            if (moves == 2 && raidsWon == RESTART_IN_RAID && !hasQuitARaid) {
                hasQuitARaid = true;
                Restart(name);
                StartRaidIn(area);
                moves = 0;
                tower = -1;
                continue;
            }
            if (moves == MOST_MOVES) {
                throw PlayFailure("The raid's moves have no effect");
            }
            // False means that there is no move left to make, which does not tell a win from a
            // loss; the check after the loop does.
            if (!hands.Move()) {
                break;
            }
        }
        game.WaitUntilIdle();
        if (!RaidHands::Raid().Raid->IsCompleted) {
            throw PlayFailure(fmt::format("Following the path does not win {}", name));
        }
        // Either button will do, but one must be there before returning, as PlayRaidsOfTheArea
        // chooses its way by whether the next raid can be tapped.
        game.WaitUntil([] { return GameDriver::CanTap("WinScreen/NextRaid") || GameDriver::CanTap("WinScreen/ToMap"); },
                       "the win screen's buttons");
        ++raidsWon;
        Look(name + "-won");
    }

    static std::string CurrentAreaName() {
        return NameOf(*GameDriver::Service<vyk::GameContext>().WorldMapContext->CurrentArea->Entity);
    }

    /// The first area in the map's order that can be explored now.
    std::string NextAreaToExplore() const {
        const auto& player = GameDriver::Service<vyk::PlayerProfileService>();
        for (const auto& area : Areas()) {
            // Passes over areas that are visible but too dear for now; a later call, after more
            // raids, may take them.
            if (area->State == AreaState::VISIBLE && player.HasResourcesToExploreArea(ModelOf(NameOf(*area)))) {
                return NameOf(*area);
            }
        }
        throw PlayFailure(fmt::format("No area can be explored after {} raids", raidsWon));
    }

    /// Explores the area, and takes the newest hero when one has joined.
    void Explore(const std::string& area) {
        // Taken before exploring, so that the comparison below finds who has joined. If several
        // join, each is chosen in turn and the last by name stays.
        const auto heroes = HeroNames();
        ExploreArea(game, area);
        if (MapArea(area).State != AreaState::EXPLORED) {
            throw PlayFailure("Exploring did not open " + area);
        }
        Settle("explored-" + Lower(area));
        for (const std::string& hero : HeroNames()) {
            if (!heroes.contains(hero)) {
                ChooseHero(game, hero);
                Look("hero-" + Lower(hero));
            }
        }
    }

    static std::set<std::string> HeroNames() {
        std::set<std::string> names;
        for (const auto& hero : GameDriver::Service<vyk::PlayerProfileService>().GetAvailableHeroTypes()) {
            names.insert(HeroName(*hero->Entity));
        }
        return names;
    }

    /// Quits, lets that much time pass, and starts again with the same progress.
    void Restart(std::string_view during, core::TimeSpan away = {}) {
        where = fmt::format("the restart in {}", during);
        // Both snapshots must match exactly, so an item whose amount changes while the game is
        // away fails the run too.
        const auto before = Progress(game);
        game.Restart(away);
        ++restarts;
        const auto after = Progress(game);
        if (before != after) {
            std::vector<std::string> lost;
            std::vector<std::string> found;
            // Differences both ways pair the old and new lines: "Gold 120" before and "Gold 100"
            // after is reported as "Gold 100 instead of Gold 120".
            std::ranges::set_difference(before, after, std::back_inserter(lost));
            std::ranges::set_difference(after, before, std::back_inserter(found));
            throw PlayFailure(
                fmt::format("The game came back with {} instead of {}", fmt::join(found, ", "), fmt::join(lost, ", ")));
        }
        Look("restarted");
        Settle("restarted");
    }

    // With the default of 0 this stays false, and the areas alone decide the end.
    bool IsOver() const { return options.raids > 0 && raidsWon >= options.raids; }

    /// Which raid is quit in the middle, and played again.
    static constexpr int RESTART_IN_RAID = 10;

    const CampaignOptions options;
    const double startSeconds = platform::SteadySeconds();
    // Must be declared before the hands, which are built with a reference to it.
    GameDriver game;
    RaidHands hands{game};
    int step = 0;
    std::string where;
    int raidsWon = 0;
    int conquests = 0;
    int restarts = 0;
    std::ptrdiff_t areasConquered = 0;
    std::ptrdiff_t areaCount = 0;
    bool hasQuitARaid = false;
};

} // namespace

// The options are shared with the callbacks because parsing, which fills them in and runs the
// command, happens after this function has returned.
void AddCampaignCommand(CLI::App& play) {
    const auto options = std::make_shared<CampaignOptions>();
    auto* command = play.add_subcommand(
        "campaign", "Play both tutorials and every raid of every area, and explore and conquer every area");
    command->add_option("--shots", options->shots, "Draw through OpenGL, and save a picture of every screen there")
        ->option_text("DIR");
    std::vector<std::string> locales;
    locales.reserve(code::LANGUAGES.size());
    for (const auto& language : code::LANGUAGES) {
        locales.emplace_back(language.locale);
    }
    command->add_option("--locale", options->locale, "The phone's language")->check(CLI::IsMember(locales));
    command
        ->add_option_function<std::string>(
            "--window", [options](const std::string& text) { options->window = vyk::ParseWindowSize(text); },
            "The screen's size in pixels, 540x1170 unless given")
        ->option_text("WxH");
    // A given 0 is refused; playing everything is asked for by leaving the option out.
    command->add_option("--raids", options->raids, "Stop once that many raids of the areas are won")
        ->check(CLI::PositiveNumber);
    // A failure in Play leaves by exception, so the summary is printed just for a run that got
    // through.
    command->callback([options] {
        Campaign campaign(*options);
        campaign.Play();
        campaign.PrintSummary();
    });
}

} // namespace tarnwick::test
