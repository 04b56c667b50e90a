/*
 * Runs the game on the fake device and turns logged errors and stalls into a PlayFailure. Frames
 * advance in one loop that also drops the game once it ends, and the waits build on it by testing
 * a condition between frames. The device and its SDKs outlive each game instance. Helpers that
 * change the save use the services of a launched game, and so launch one briefly when none is
 * running.
 */
#include "support/game/GameDriver.h"

#include "app/Game.h"
#include "framework/animation/AnimationSequencer.h"
#include "framework/debug/DebugService.h"
#include "framework/i18n/II18nService.h"
#include "rules/player/PlayerProfileService.h"
#include "rules/save/GameContextService.h"
#include "shell/config/ItemAssets.h"
#include "shell/config/ShopAssets.h"
#include "support/GlScreen.h"

#include <fmt/format.h>

namespace tarnwick::test {

namespace {

constexpr float FRAMES_PER_SECOND = 60;

// Rounds to the nearest whole frame: half a second is 30 frames, and the default stall limit of 30
// seconds is 1800.
int FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * FRAMES_PER_SECOND));
}

void StockWithShopProducts(FakeStoreSdk& store) {
    for (const auto* product : engine::Engine::Current().Data.All<vyk::ShopProductSO>()) {
        if (product->IsInAppProduct) {
            store.catalog[product->ProductId] = {product->ProductId, 1.99, "$1.99", "USD"};
        }
    }
}

} // namespace

GameDriver::GameDriver() {
    device.InstallSdk<engine::IAdMediationSdk>(ads);
    device.InstallSdk<engine::IAnalyticsSdk>(analytics);
    device.InstallSdk<engine::IStoreSdk>(store);
}

// Defaulted here because the header only declares Game and GlScreen, and unique_ptr needs the
// whole type to delete them. The game, as the last member, is destroyed first, while its device
// still exists.
GameDriver::~GameDriver() = default;

void GameDriver::Launch() {
    // One game at a time holds the data folder.
    game.reset();
    game = std::make_unique<vyk::Game>(device, vyk::LaunchOptions(), types);
    // The products come from the engine's data, so this has to follow the game's construction. A
    // catalogue that holds anything, from the test or an earlier launch, stays as it is.
    if (store->catalog.empty()) {
        StockWithShopProducts(*store);
    }
    ThrowLoggedErrors();
}

void GameDriver::Start() {
    Launch();
    WaitForFirstScene();
}

void GameDriver::WaitForFirstScene() {
    WaitUntil(
        [] {
            const std::string& scene = App().CurrentScene();
            return !scene.empty() && scene != vyk::ApplicationController::USER_CONSENT_SCENE;
        },
        "the first game scene");
    WaitUntilIdle();
}

void GameDriver::StartWithoutScene() {
    Launch();
    // Launch has run no frame yet, so the flag is set before the first one.
    App().SkipLoadingInitialScene = true;
    WaitUntil([] { return Service<code::II18nService>().IsLocaleLoaded(); }, "the locale");
}

void GameDriver::Quit() {
    device.Send(engine::QuitEvent());
    RunFrames();
}

void GameDriver::Kill() {
    game.reset();
    ThrowLoggedErrors();
}

void GameDriver::Restart(core::TimeSpan away) {
    Quit();
    device.ShiftUtc(away);
    Start();
}

void GameDriver::EditSave(const std::function<void()>& edit) {
    const bool wasRunning = IsRunning();
    if (!wasRunning) {
        Launch();
    }
    edit();
    Service<vyk::GameContextService>().SaveGameContext();
    if (!wasRunning) {
        Kill();
    }
}

void GameDriver::Give(std::string_view item, int amount) {
    EditSave([&] { Service<vyk::PlayerProfileService>().DepositGameItem(&Asset<vyk::GameItemSO>(item), amount); });
}

void GameDriver::PassTutorials() {
    EditSave([] {
        const auto& items = Service<vyk::GameItemService>();
        Service<vyk::PlayerProfileService>().DepositResources(
            {{items.RaidTutorialPassedReward, 1}, {items.WorldMapTutorialPassedReward, 1}});
    });
}

int GameDriver::Amount(std::string_view item) const {
    return Service<vyk::PlayerProfileService>().Player()->Entity->GameItems.ValueOr(&Asset<vyk::GameItemSO>(item), 0);
}

void GameDriver::Command(std::string_view line) const {
    Service<code::DebugService>().ExecuteCommand(line);
}

void GameDriver::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        if (!game) {
            throw PlayFailure("The game is not running");
        }
        // False ends the game, and frames still to run then fail: if the third of five ends it,
        // the fourth pass throws.
        if (!game->RunFrame()) {
            game.reset();
        }
        ThrowLoggedErrors();
    }
}

void GameDriver::RunSeconds(float seconds) {
    RunFrames(FramesIn(seconds));
}

void GameDriver::WaitUntil(const Condition& condition, std::string_view what, float stallLimit) {
    // The condition is tested before the first frame and once after each, so one that already
    // holds costs no time, and one that keeps a count sees every frame.
    for (int framesLeft = FramesIn(stallLimit); !condition(); --framesLeft) {
        if (framesLeft == 0) {
            const auto sequencer = code::AnimationSequencer::Instance();
            throw PlayFailure(fmt::format("Stalled in the scene \"{}\", waiting for {}; the animation is {}",
                                          App().CurrentScene(), what,
                                          sequencer ? sequencer->CurrentAnimationInfo() : "none"));
        }
        RunFrames();
    }
}

void GameDriver::WaitUntilIdle() {
    int quietFrames = 0;
    WaitUntil(
        [&] {
            const auto sequencer = code::AnimationSequencer::Instance();
            const bool quiet = sequencer && sequencer->NoMoreAnimations() && !App().IsSwitchingScene();
            // One busy frame starts the count again. More than 30 means 31 quiet checks in a row,
            // which span 30 frames. A missing sequencer counts as busy.
            quietFrames = quiet ? quietFrames + 1 : 0;
            return quietFrames > FramesIn(0.5F);
        },
        "the game to fall idle");
}

void GameDriver::WaitForScene(std::string_view name) {
    WaitUntil([&] { return App().CurrentScene() == name; }, fmt::format("the scene \"{}\"", name));
    WaitUntilIdle();
}

void GameDriver::Screenshot(const std::filesystem::path& file) {
    if (!glScreen) {
        glScreen = std::make_unique<GlScreen>(device);
    }
    // Shoot runs the engine's frame directly, not through RunFrames, so logged errors have to be
    // collected here.
    glScreen->Shoot().SavePng(file);
    ThrowLoggedErrors();
}

std::vector<FakeAnalyticsSdk::Event> GameDriver::Events(std::string_view name) const {
    auto events = analytics->events;
    std::erase_if(events, [&](const auto& event) { return event.name != name; });
    return events;
}

void GameDriver::ThrowLoggedErrors() {
    // Taking the lines also clears them, so an error fails one call and not the next.
    if (const auto errors = device.TakeConsole(engine::Severity::ERROR); !errors.empty()) {
        throw PlayFailure(fmt::format("Logged error: {}", fmt::join(errors, "\n")));
    }
}

} // namespace tarnwick::test
