#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "play/Commands.h"
#include "raid/scene/RaidInterfaces.h"
#include "rules/context/GameContext.h"
#include "rules/player/EnergyManagementService.h"
#include "rules/player/PlayerProfileService.h"
#include "rules/raid/RaidService.h"
#include "shell/config/ItemAssets.h"
#include "support/game/MapTouches.h"
#include "support/game/RaidTutorialPlayer.h"
#include "support/raid/RaidHands.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <cstring>
#include <deque>
#include <random>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace tarnwick::test {

namespace {

using engine::Vec2;
using Phase = engine::TouchEvent::Phase;

struct MonkeyRequest {
    std::uint32_t seed = 1;
    long steps = 1000;
    bool trace = false;
};

/// What a crash prints, written ahead of each step since a signal handler may not format.
std::array<char, 160> crashNote{};

/// Prints the note; with a signal, it then lets the signal end the process as it would have.
extern "C" void ReportCrash(int signal) {
    (void)!write(STDERR_FILENO, crashNote.data(), std::strlen(crashNote.data()));
    if (signal != 0) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
}

/// The monkey found a fault: the message says which, and how to see it again.
class MonkeyFailure : public core::Error {
public:
    using Error::Error;
};

constexpr float RAID_CHECK_SECONDS = 600;
/// How GameDriver's failures for a logged error begin.
constexpr std::string_view LOGGED_ERROR = "Logged error";

bool IsRaidScene(std::string_view scene) {
    return scene == "Raid" || scene == "RaidTutorial";
}

/// Plays the game with random gestures and random trouble, from one seed, and checks it after every step.
class Monkey {
public:
    explicit Monkey(const MonkeyRequest& request) : request(request), random(request.seed) {
        static constexpr std::array<Vec2, 4> SCREENS{Vec2(1080, 1920), Vec2(1080, 2340), Vec2(1080, 2520),
                                                     Vec2(1536, 2048)};
        game.device.SetScreenSize(SCREENS.at(Below(SCREENS.size())));
        game.device.nextSeed = random();
    }

    /// How many steps ended in each scene.
    const std::map<std::string, long>& StepsByScene() const { return stepsByScene; }

    void Run() {
        Attempt(0, "start", [&] {
            // A third of the seeds start far on, with the tutorials passed and plenty to spend, to reach the rest of
            // the map and the shop sooner.
            if (request.seed % 3 == 0) {
                Note("start rich, past the tutorials");
                game.PassTutorials();
                for (const char* marker : {"OpeningStoryShown", "ShopUnlocked"}) {
                    game.Give(marker);
                }
                for (const char* item : {"Gold", "ExplorationPoints", "ConquerPoints", "WisdomPoints"}) {
                    game.Give(item, 5000);
                }
            }
            game.Start();
        });
        for (long step = 1; step <= request.steps; ++step) {
            Attempt(step, "", [&] { Step(); });
            ++stepsByScene[Scene()];
        }
        Attempt(request.steps + 1, "reaching a raid", [&] { ReachARaid(); });
        // The game saves what it has, and ends without a logged error.
        Attempt(
            request.steps + 2, "quit, start and quit",
            [&] {
                game.Quit();
                game.Start();
                CheckAmounts();
                game.Quit();
            },
            false);
    }

private:
    using Steps = std::vector<std::pair<int, std::function<void()>>>;

    /// Runs one step and the checks after it; turns whatever goes wrong into a failure that names the seed and step.
    void Attempt(long step, std::string_view what, const std::function<void()>& body, bool thenCheck = true) {
        std::snprintf(crashNote.data(), crashNote.size(), "\nThe monkey crashed: seed %u, step %ld\n", request.seed,
                      step);
        try {
            if (!what.empty()) {
                Note(std::string(what));
            }
            body();
            if (thenCheck) {
                CheckAmounts();
                GameDriver::CheckTexts();
            }
        } catch (const std::exception& error) {
            std::string scene = "none";
            try {
                scene = Scene();
            } catch (const std::exception&) {
                // The game is too broken to say.
            }
            throw MonkeyFailure(fmt::format("The monkey failed at seed {}, step {} of {}, in the scene \"{}\":\n{}\n"
                                            "{}Its last actions:\n  {}",
                                            request.seed, step, request.steps, scene, error.what(), Cover(),
                                            fmt::join(actions, "\n  ")));
        }
    }

    /// What stops a touch in the middle of the screen, if anything does: often the reason why the game seems stuck.
    std::string Cover() const {
        try {
            if (!game.IsRunning()) {
                return "";
            }
            const auto hit = engine::UISystem::Current().HitTest(game.device.screen.size / 2.0F);
            return hit.object ? fmt::format("The middle of the screen is covered by {}.\n", hit.object->Path()) : "";
        } catch (const std::exception&) {
            return "";
        }
    }

    void Note(std::string action) {
        constexpr std::size_t KEPT_ACTIONS = 30;
        if (request.trace) {
            fmt::print("{}\n", action);
        }
        actions.push_back(std::move(action));
        if (actions.size() > KEPT_ACTIONS) {
            actions.pop_front();
        }
    }

    std::string Scene() const { return game.IsRunning() ? GameDriver::App().CurrentScene() : "none"; }

    /// An integer in [0, count).
    std::size_t Below(std::size_t count) { return static_cast<std::size_t>((count * std::uint64_t(random())) >> 32); }
    float Between(float low, float high) { return low + (high - low) * static_cast<float>(random()) / 4294967296.0F; }
    bool Chance(float share) { return Between(0, 1) < share; }
    Vec2 AnyPoint() {
        const Vec2 size = game.device.screen.size;
        return {Between(0, size.x), Between(0, size.y)};
    }
    /// On the screen, within that many pixels each way.
    Vec2 Near(Vec2 point, float pixels) {
        const Vec2 moved = point + Vec2(Between(-pixels, pixels), Between(-pixels, pixels));
        return glm::clamp(moved, Vec2(0), game.device.screen.size - 1.0F);
    }

    void Step() {
        // The monkey plays in moods, each of a hundred steps, from wild to focused, so that it gets somewhere.
        constexpr long MOOD_STEPS = 100;
        static constexpr std::array<int, 4> PLAY_ON_WEIGHTS{5, 40, 150, 400};
        if (++stepsInMood > MOOD_STEPS) {
            stepsInMood = 0;
            playOnWeight = PLAY_ON_WEIGHTS.at(Below(PLAY_ON_WEIGHTS.size()));
            // Mostly the player who wins, so that the monkey sees the ends of raids and what comes after them.
            player = Chance(0.6F) ? 0 : 1 + Below(2);
        }
        // Weights, out of their sum; one a line.
        // clang-format off
        const Steps steps{
            {12, [&] { TapAnywhere(); }},
            {30, [&] { TapAButton(); }},
            {playOnWeight, [&] { PlayOnUnlessStuck(); }},
            {4, [&] { DoubleTap(); }},
            {6, [&] { Swipe(); }},
            {6, [&] { Drag(); }},
            {3, [&] { Hold(); }},
            {4, [&] { SecondFinger(); }},
            {1, [&] { CancelTouch(); }},
            {1, [&] { PressBack(); }},
            {8, [&] { Wait(); }},
            {3, [&] { PauseAndResume(); }},
            {3, [&] { JumpTheClock(); }},
            {2, [&] { Restart(); }},
            {1, [&] { KillAndStart(); }},
            {5, [&] { UpsetTheSdks(); }},
        };
        // clang-format on
        if (Chance(0.1F)) {
            AnswerThePurchase();
        }
        int total = 0;
        for (const auto& [weight, action] : steps) {
            total += weight;
        }
        auto pick = static_cast<int>(Below(static_cast<std::size_t>(total)));
        for (const auto& [weight, action] : steps) {
            if ((pick -= weight) < 0) {
                action();
                break;
            }
        }
        game.RunFrames(1 + static_cast<int>(Below(20)));
    }

    void TapAt(Vec2 point) {
        Note(fmt::format("tap at {:.0f}, {:.0f}", point.x, point.y));
        game.TapAt(point);
    }

    void TapAnywhere() { TapAt(AnyPoint()); }

    /// Taps one of the buttons that a finger could reach now, if any.
    void TapAButton() {
        std::vector<std::pair<std::string, Vec2>> reachable;
        for (const auto& button : engine::Engine::Current().Scenes.FindComponents<engine::Button>()) {
            if (const auto point = engine::UISystem::Current().FindTouchPoint(button->Object())) {
                reachable.emplace_back(button->Object().Path(), *point);
            }
        }
        if (reachable.empty()) {
            TapAnywhere();
            return;
        }
        const auto& [path, point] = reachable.at(Below(reachable.size()));
        Note("tap the button " + path);
        game.TapAt(point);
    }

    /// The ways of playing on wait for what they need, and give up after a while, when a window that the monkey opened
    /// is in the way. They also read the rules before they wait, and may find them changed after: the raid goes on to
    /// its next tower while the monkey waits. Neither is a fault of the game, whose own failures are logged errors.
    void PlayOnUnlessStuck() {
        try {
            PlayOn();
        } catch (const std::exception& failure) {
            if (std::string_view(failure.what()).starts_with(LOGGED_ERROR)) {
                throw;
            }
            Note(fmt::format("gave up: {}", failure.what()));
        }
    }

    /// Does what leads on in the scene: a move in a raid, the hand's gesture in the tutorial, an area on the map.
    void PlayOn() {
        const std::string scene = Scene();
        if (const auto list = GameDriver::Find("Shop/Window/Shelves/List"); list && Chance(0.5F)) {
            ScrollThrough(*list);
        } else if (scene == "RaidTutorial" && (GameDriver::Find("TapHand") || GameDriver::Find("DragTrack"))) {
            Note("follow the hand");
            FollowTheHand(game);
        } else if (IsRaidScene(scene) && IsRaidWaitingForAMove()) {
            static const std::array<RaidPlayer, 3> PLAYERS{FollowThePath, TakeTheSmallestNumber,
                                                           TakeTheSmallestSafeNumber};
            if (!CloseAWindow()) {
                Note(fmt::format("make a move of player {}", player));
                RaidHands(game).Move(PLAYERS.at(player));
            }
        } else if (scene == "WorldMapTutorial" && Chance(0.5F)) {
            Note("a step of the map's tutorial");
            PlayMapTutorialStep(game);
        } else if (scene == "WorldMap" && Chance(0.5F) && GameDriver::CanTap("Hud/StartRaid")) {
            Note("start a raid from the map");
            PressStartRaid(game);
        } else if (!(scene.starts_with("WorldMap") && Chance(0.6F) && TapATile())) {
            static constexpr std::array<const char*, 6> ONWARDS{"TapToContinue", "Collect", "NextRaid",
                                                                "ToMap",         "Skip",    "Close"};
            for (const char* onward : ONWARDS) {
                if (GameDriver::CanTap(onward)) {
                    Note(fmt::format("go on with {}", onward));
                    TapNow(onward);
                    return;
                }
            }
            Note("wait for something to do");
            game.RunSeconds(0.5F);
        }
    }

    /// Drags a list up or down, so that its lower rows come into reach.
    void ScrollThrough(const engine::SceneObject& list) {
        const auto span = engine::RectTransform::Of(list)->ScreenRect();
        if (!span) {
            return;
        }
        const float x = Between(span->min.x, span->max.x);
        const float low = glm::mix(span->min.y, span->max.y, 0.2F);
        const float high = glm::mix(span->min.y, span->max.y, 0.8F);
        const bool down = Chance(0.7F);
        Note(down ? "scroll down the shop" : "scroll up the shop");
        for (int drags = 1 + static_cast<int>(Below(3)); drags > 0; --drags) {
            game.Drag({x, down ? low : high}, {x, down ? high : low});
        }
        if (const auto buy = GameDriver::Find("ShopStoreRow/Offer/Buy"); buy && Chance(0.5F)) {
            Note("tap a store product's button");
            TapNow("ShopStoreRow/Offer/Buy");
        }
    }

    /// Closes a window that stands in the way of a raid's moves, and tells whether there was one.
    bool CloseAWindow() {
        for (const char* closer : {"Window/Close", "Overlay"}) {
            if (GameDriver::CanTap(closer)) {
                Note(fmt::format("close a window with {}", closer));
                TapNow(closer);
                return true;
            }
        }
        return false;
    }

    /// Taps where a finger reaches such an object now, as a player does who does not wait for it to settle.
    void TapNow(std::string_view path) {
        for (const auto& object : GameDriver::FindAll(path)) {
            if (const auto point = engine::UISystem::Current().FindTouchPoint(*object)) {
                game.TapAt(*point);
                return;
            }
        }
    }

    static bool IsRaidWaitingForAMove() {
        const auto input = GameDriver::FindComponent<vyk::IRaidPlayerInputController>();
        return input && input->IsInputEnabled() && !GameDriver::App().IsSwitchingScene() &&
               GameDriver::Service<vyk::GameContext>().RaidContext && !RaidHands::Raid().Raid->IsCompleted &&
               GameDriver::Service<vyk::RaidService>().IsCurrentHeroAlive();
    }

    /// Taps a tile of a random area of the map, if it is on the screen.
    bool TapATile() {
        const auto grounds = GameDriver::FindAll("Ground");
        if (grounds.empty()) {
            return false;
        }
        const auto& ground = grounds.at(Below(grounds.size()));
        if (ground->ChildCount() == 0) {
            return false;
        }
        const Vec2 point =
            GameDriver::ToScreen(ground->Child(static_cast<int>(Below(ground->ChildCount()))).Position());
        if (point != glm::clamp(point, Vec2(0), game.device.screen.size)) {
            return false;
        }
        Note("tap a tile of " + ground->Path());
        game.TapAt(point);
        return true;
    }

    void DoubleTap() {
        const Vec2 point = AnyPoint();
        Note(fmt::format("double tap at {:.0f}, {:.0f}", point.x, point.y));
        game.TapAt(point);
        game.RunFrames(static_cast<int>(Below(8)));
        game.TapAt(Near(point, 10));
    }

    void Swipe() {
        const Vec2 from = AnyPoint();
        const Vec2 to = Near(from, game.device.screen.size.x * 0.4F);
        Note(fmt::format("swipe from {:.0f}, {:.0f} to {:.0f}, {:.0f}", from.x, from.y, to.x, to.y));
        game.Swipe(from, to);
    }

    void Drag() {
        const Vec2 from = AnyPoint();
        const Vec2 to = AnyPoint();
        Note(fmt::format("drag from {:.0f}, {:.0f} to {:.0f}, {:.0f}", from.x, from.y, to.x, to.y));
        game.Drag(from, to);
    }

    void Hold() {
        const Vec2 point = AnyPoint();
        Note(fmt::format("hold at {:.0f}, {:.0f}", point.x, point.y));
        game.Touch(Phase::DOWN, point);
        game.RunSeconds(Between(0.3F, 2));
        game.Touch(Phase::UP, point);
    }

    /// A second finger comes down while the first is held or moving, and either may be lifted first.
    void SecondFinger() {
        Vec2 first = AnyPoint();
        Vec2 second = AnyPoint();
        Note(fmt::format("two fingers at {:.0f}, {:.0f} and {:.0f}, {:.0f}", first.x, first.y, second.x, second.y));
        game.Touch(Phase::DOWN, first);
        game.Touch(Phase::MOVE, first = Near(first, 40));
        game.Touch(Phase::DOWN, second, 1);
        for (int frame = static_cast<int>(Below(20)); frame > 0; --frame) {
            game.Touch(Phase::MOVE, first = Near(first, 15));
            game.Touch(Phase::MOVE, second = Near(second, 15), 1);
        }
        if (Chance(0.5F)) {
            game.Touch(Phase::UP, first);
            game.Touch(Phase::UP, second, 1);
        } else {
            game.Touch(Phase::UP, second, 1);
            game.Touch(Phase::UP, first);
        }
    }

    /// A call or the system takes the touch away.
    void CancelTouch() {
        const Vec2 point = AnyPoint();
        Note(fmt::format("touch at {:.0f}, {:.0f}, then cancel", point.x, point.y));
        game.Touch(Phase::DOWN, point);
        game.Touch(Phase::MOVE, Near(point, 30));
        game.Touch(Phase::CANCEL, point);
    }

    void PressBack() {
        Note("press escape");
        game.device.Send(engine::KeyEvent::ESCAPE);
        game.RunFrames();
    }

    void Wait() {
        const float seconds = Chance(0.8F) ? Between(0.1F, 2) : Between(2, 20);
        Note(fmt::format("wait {:.1f} s", seconds));
        game.RunSeconds(seconds);
    }

    /// The player switches away, maybe for a long while, or something covers the window.
    void PauseAndResume() {
        const bool pause = Chance(0.6F);
        Note(pause ? "pause the app" : "lose the focus");
        if (pause) {
            game.device.Send(engine::PauseEvent{true});
        } else {
            game.device.Send(engine::FocusEvent{false});
        }
        game.RunFrames(1 + static_cast<int>(Below(30)));
        if (Chance(0.5F)) {
            JumpTheClock();
        }
        if (pause) {
            game.device.Send(engine::PauseEvent{false});
        } else {
            game.device.Send(engine::FocusEvent{true});
        }
        game.RunFrames();
    }

    /// The calendar moves, either way: time zones, a hand-set clock, or a night away.
    void JumpTheClock() {
        static constexpr std::array<int, 5> MOST_SECONDS{5, 200, 4000, 90000, 800000};
        const int most = MOST_SECONDS.at(Below(MOST_SECONDS.size()));
        int seconds = 1 + static_cast<int>(Below(static_cast<std::size_t>(most)));
        if (Chance(0.3F)) {
            seconds = -seconds;
        }
        Note(fmt::format("move the calendar by {} s", seconds));
        game.device.ShiftUtc(core::TimeSpan::From(0, 0, 0, seconds));
    }

    void Restart() {
        // The app is closed in the middle of whatever is going on; an answer that the store owes dies with it.
        const int seconds = Chance(0.5F) ? 0 : static_cast<int>(Below(100000));
        Note(fmt::format("quit, and start {} s later", seconds));
        game.Quit();
        ForgetPendingPurchase();
        UpsetTheSdksBeforeAStart();
        game.device.ShiftUtc(core::TimeSpan::From(0, 0, 0, seconds));
        game.Start();
    }

    void KillAndStart() {
        Note("kill, and start");
        game.Kill();
        ForgetPendingPurchase();
        UpsetTheSdksBeforeAStart();
        game.Start();
    }

    void ForgetPendingPurchase() {
        // The fake store keeps the callback until it is replaced; a purchase of nothing replaces it.
        game.store->Purchase({}, nullptr);
    }

    void UpsetTheSdksBeforeAStart() {
        game.ads->initializationStalls = Chance(0.2F);
        // The store's services are left to start: the game reports their failure as an error, by design.
        game.analytics->checkStalls = false;
        game.analytics->status =
            Chance(0.8F) ? engine::DependencyStatus::AVAILABLE : engine::DependencyStatus::UNAVAILABLE;
    }

    /// The network, the ads and the store fail, stall, or answer late.
    void UpsetTheSdks() {
        using Outcome = FakeAdMediationSdk::Outcome;
        static constexpr std::array<Outcome, 4> OUTCOMES{Outcome::SUCCEED, Outcome::SUCCEED, Outcome::FAIL,
                                                         Outcome::STALL};
        static constexpr std::array<engine::Reachability, 3> REACHABILITIES{
            engine::Reachability::NONE, engine::Reachability::MOBILE_DATA, engine::Reachability::LOCAL_NETWORK};
        FakeAdMediationSdk& ads = *game.ads;
        switch (Below(6)) {
        case 0:
            ads.loads = OUTCOMES.at(Below(OUTCOMES.size()));
            Note(fmt::format("ads load: {}", static_cast<int>(ads.loads)));
            break;
        case 1:
            ads.shows = OUTCOMES.at(Below(OUTCOMES.size()));
            ads.watchedToTheEnd = Chance(0.7F);
            ads.adSeconds = Between(0.1F, 5);
            Note(fmt::format("ads show: {}, to the end: {}", static_cast<int>(ads.shows), ads.watchedToTheEnd));
            break;
        case 2:
            game.device.reachability = REACHABILITIES.at(Below(REACHABILITIES.size()));
            Note(fmt::format("reachability: {}", static_cast<int>(game.device.reachability)));
            break;
        case 3:
            ads.answerSeconds = Between(0, 8);
            Note(fmt::format("ads answer in {:.1f} s", ads.answerSeconds));
            break;
        case 4:
            if (ads.loads == Outcome::STALL) {
                const auto format =
                    Chance(0.5F) ? engine::VideoAdFormat::REWARDED : engine::VideoAdFormat::INTERSTITIAL;
                Note("a stalled ad loads at last");
                ads.FinishLoad(format);
            }
            break;
        default:
            AnswerThePurchase();
            break;
        }
    }

    /// The store answers the purchase that it owes, if any: it sells, or refuses for one of its reasons.
    void AnswerThePurchase() {
        static constexpr std::array<engine::PurchaseFailure, 5> FAILURES{
            engine::PurchaseFailure::STORE_UNAVAILABLE, engine::PurchaseFailure::PRODUCT_UNAVAILABLE,
            engine::PurchaseFailure::PURCHASE_PENDING, engine::PurchaseFailure::USER_CANCELLED,
            engine::PurchaseFailure::PAYMENT_DECLINED};
        if (game.store->pendingProduct.empty()) {
            return;
        }
        if (Chance(0.5F)) {
            Note("the store sells " + game.store->pendingProduct);
            game.store->Finish();
        } else {
            const auto failure = FAILURES.at(Below(FAILURES.size()));
            Note(fmt::format("the store refuses {}: {}", game.store->pendingProduct, static_cast<int>(failure)));
            game.store->Finish(failure);
        }
    }

    /// Only a modifier that turns a gain into a loss lowers an item by adding to it, and so below zero; a spend
    /// never does.
    static bool CanGoBelowZero(const vyk::GameItem* item) {
        const auto modifiers = engine::Engine::Current().Data.All<vyk::GameItemModifierSO>();
        return std::ranges::any_of(modifiers,
                                   [item](const auto* each) { return each->Item == item && each->Value < 0; });
    }

    void CheckAmounts() const {
        if (!game.IsRunning()) {
            throw PlayFailure("The game has stopped by itself");
        }
        const auto player = GameDriver::Service<vyk::PlayerProfileService>().Player();
        for (const auto& [item, amount] : player->Entity->GameItems) {
            if (amount < 0 && !CanGoBelowZero(item)) {
                throw PlayFailure(fmt::format("The player has {} of the item {}", amount, item->Name));
            }
        }
    }

    /// Mends the device and the SDKs, and answers whatever the store still owes.
    void HealTheSdks() {
        game.device.reachability = engine::Reachability::LOCAL_NETWORK;
        game.ads->loads = FakeAdMediationSdk::Outcome::SUCCEED;
        game.ads->shows = FakeAdMediationSdk::Outcome::SUCCEED;
        game.ads->answerSeconds = 0.1F;
        game.ads->adSeconds = 0.5F;
        if (!game.store->pendingProduct.empty()) {
            game.store->Finish(engine::PurchaseFailure::USER_CANCELLED);
        }
    }

    /// Taps whatever closes, skips or collects, and tells whether there was one.
    bool CloseSomething() {
        static constexpr std::array<const char*, 8> CLOSERS{"Close", "Skip", "Collect", "TapToContinue",
                                                            "ToMap", "Ok",   "Hide",    "MapButton"};
        for (const char* closer : CLOSERS) {
            if (GameDriver::CanTap(closer)) {
                Note(fmt::format("close with {}", closer));
                TapNow(closer);
                game.RunSeconds(1);
                game.WaitUntilIdle();
                return true;
            }
        }
        return false;
    }

    /// From wherever the game stands, leaves it by touches and starts a raid from the map; past the tutorials, the
    /// raid that it stands in only counts once it has gone back to the map.
    void ReachARaid() {
        HealTheSdks();
        game.WaitUntilIdle();
        const double end = engine::Engine::Current().Time.RealTime + RAID_CHECK_SECONDS;
        bool fromTheMap = false;
        while (engine::Engine::Current().Time.RealTime < end) {
            const std::string scene = Scene();
            if (IsRaidScene(scene) && (fromTheMap || scene == "RaidTutorial")) {
                game.WaitUntil([] { return GameDriver::FindComponent<vyk::IRaidPlayerInputController>() != nullptr; },
                               "the raid's input");
                Note("reached a raid in " + scene);
                return;
            }
            if (scene == "Raid") {
                if (!CloseSomething()) {
                    game.RunSeconds(1);
                }
            } else if (scene == "WorldMapTutorial") {
                Note("a step of the map's tutorial");
                if (!PlayMapTutorialStep(game)) {
                    fromTheMap = true;
                }
            } else if (scene == "WorldMap") {
                fromTheMap = StartARaidFromTheMap();
            } else {
                game.RunSeconds(1);
            }
        }
        throw PlayFailure(
            fmt::format("No raid could be reached in {} s; the scene is \"{}\"", RAID_CHECK_SECONDS, Scene()));
    }

    /// True once the raid's scene is on its way.
    bool StartARaidFromTheMap() {
        if (CloseSomething()) {
            return false;
        }
        auto& energy = GameDriver::Service<vyk::EnergyManagementService>();
        if (!energy.IsEnoughEnergyToStartRaidInCurrentArea()) {
            Note("wait a while for energy");
            game.device.ShiftUtc(core::TimeSpan::From(0, 0, 10, 0));
            game.RunSeconds(1);
            return false;
        }
        // The curtain of an ad, or a loading screen, lifts by itself.
        const auto cover = engine::UISystem::Current().HitTest(game.device.screen.size / 2.0F).object;
        if (cover && cover->Path().starts_with(vyk::ApplicationController::APPLICATION_SCENE)) {
            Note("wait for the screen to clear");
            game.RunSeconds(1);
            return false;
        }
        if (!GameDriver::CanTap("Hud/StartRaid")) {
            Note("select the beach");
            SelectArea(game, "Beach");
            return false;
        }
        Note("start a raid from the map");
        StartRaidFromMap(game);
        game.WaitUntil([] { return IsRaidScene(GameDriver::App().CurrentScene()); }, "a raid's scene");
        return true;
    }

    MonkeyRequest request;
    std::mt19937 random;
    GameDriver game;
    std::deque<std::string> actions;
    std::map<std::string, long> stepsByScene;
    long stepsInMood = 0;
    int playOnWeight = 40;
    /// Which way of playing raids the mood takes.
    std::size_t player = 0;
};

} // namespace

void AddMonkeyCommand(CLI::App& play) {
    const auto request = std::make_shared<MonkeyRequest>();
    auto* command = play.add_subcommand(
        "monkey", "Play with random gestures, pauses, restarts, clock jumps and failing ads and purchases");
    command->add_option("--seed", request->seed, "Makes every choice; the same seed plays the same game")
        ->default_val(1);
    command->add_option("--steps", request->steps, "How many random steps to take")
        ->default_val(1000)
        ->check(CLI::PositiveNumber);
    command->add_flag("--trace", request->trace, "Print each action as it is taken");
    command->callback([request] {
#ifdef __SANITIZE_ADDRESS__
        // The sanitizer reports the crash itself, and then says where the monkey was.
        __sanitizer_set_death_callback([] { ReportCrash(0); });
#else
        for (const int signal : {SIGSEGV, SIGABRT, SIGFPE}) {
            std::signal(signal, ReportCrash);
        }
#endif
        Monkey monkey(*request);
        monkey.Run();
        fmt::print("The monkey took {} steps with the seed {}, and the player can still reach a raid. Steps by scene:",
                   request->steps, request->seed);
        for (const auto& [scene, steps] : monkey.StepsByScene()) {
            fmt::print(" {} {}", scene, steps);
        }
        fmt::print(".\n");
    });
}

} // namespace tarnwick::test
