/*
 * Builds a five-floor tower scene from JSON texts held in the code and times whole frames of it.
 * The texts are given to the fake device under asset paths, so the scene and its templates are
 * loaded by name. Floors and buttons are then instantiated into the loaded scene, and
 * MeasureFrames runs the frames and fills the counters.
 */
#include "FrameTiming.h"
#include "engine/Engine.h"
#include "support/FakeDevice.h"

#include <benchmark/benchmark.h>

namespace tarnwick::test {

namespace {

// The scene text is laid out for this number: its roof stands at 12.35, half a step of 2.4 above
// the fifth floor's 11.15. Another count needs another roof position.
constexpr int TOWER_FLOORS = 5;
constexpr int HUD_BUTTONS = 8;

constexpr const char* TOWER_SCENE = R"({"children": [
    {"position": [0, 6.6, 0], "rotation": [11, -14, 0], "children": [
        {"position": [0, 0, -44], "components": {"Camera": {"fieldOfView": 24.6}}}]},
    {"components": {"Lighting": {"sunElevation": 30, "sunAzimuth": -22, "hazeColor": "c8ecec", "hazeRange": [46, 92],
        "hazeStrength": 0.6, "sky": ["3f97ee", "72bbf4", "a5e0fa", "e6f6f2", "e6f6f2", "e6f6f2"]}}},
    {"model": "towers/hills_backdrop", "components": {"Animator": {}}},
    {"model": "towers/hills_ground"},
    {"model": "towers/hills_base5"},
    {"model": "towers/hills_roof5", "position": [0, 12.35, 0], "components": {"Animator": {}}},
    {"position": [0, 6, -5], "components": {"ParticleSystem": {
        "sprite": "effects/confetti", "playOnEnable": true, "loop": true, "rate": 60, "speed": 3, "size": 0.2}}},
    {"name": "Hud", "components": {"Canvas": {}, "GridLayout": {"cell": [260, 132], "align": "bottom"}}}]})";

// Puts eight figures on a floor, so the five floors hold 40, each with its own Animator and
// world-space badge.
constexpr const char* FLOOR_TEMPLATE = R"({"model": "towers/hills_floor5", "overrides": {
    "Room0Hero": {"children": [{"template": "Figure", "model": "actors/guard"}]},
    "Room0Actor0": {"children": [{"template": "Figure", "model": "actors/goblin"}]},
    "Room0Actor1": {"children": [{"template": "Figure", "model": "actors/skeleton"}]},
    "Room0Actor2": {"children": [{"template": "Figure", "model": "actors/slime"}]},
    "Room1Hero": {"children": [{"template": "Figure", "model": "actors/crab"}]},
    "Room1Actor0": {"children": [{"template": "Figure", "model": "actors/boar"}]},
    "Room1Actor1": {"children": [{"template": "Figure", "model": "actors/golem"}]},
    "Room1Actor2": {"children": [{"template": "Figure", "model": "actors/bat"}]}}})";

// The badge's canvas is 84 high at a scale of 0.0075, which makes it 0.63 high in the figure's own
// space.
constexpr const char* FIGURE_TEMPLATE = R"({"components": {"Animator": {}}, "children": [
    {"position": [0, 1.5, 0], "scale": 0.0075, "components": {
        "Canvas": {"worldSpace": true, "facesCamera": true, "height": 84}, "Image": {"sprite": "ui/badge_red"},
        "Text": {"text": "31", "size": 46, "outline": 0.1, "lip": 0.05, "padding": [18, 14, 18, 0]}}}]})";

constexpr const char* HUD_BUTTON_TEMPLATE = R"({"components": {
    "RectTransform": {}, "Image": {"sprite": "ui/button_orange"}, "Text": {"text": "Raid", "outline": 0.1}}})";

/// The heaviest frame that the game budgets for: 60,000 triangles with their UI, at 540x1170.
void FullFrame(benchmark::State& state) {
    FakeDevice device;
    // Must be in place before LoadNow and InstantiateNow ask for these assets.
    device.extraAssets = {{"scenes/Tower.json", TOWER_SCENE},
                          {"templates/Floor.json", FLOOR_TEMPLATE},
                          {"templates/Figure.json", FIGURE_TEMPLATE},
                          {"templates/Button.json", HUD_BUTTON_TEMPLATE}};
    engine::Engine engine(device, {});
    const auto scene = engine.Scenes.LoadNow("Tower");
    for (int floor = 0; floor < TOWER_FLOORS; ++floor) {
        engine.Scenes.InstantiateNow({"Floor"}, *scene)->SetPosition({0, 1.55 + 2.4 * floor, 0});
    }
    for (int button = 0; button < HUD_BUTTONS; ++button) {
        // No position is set here, because the parent's GridLayout arranges the buttons.
        engine.Scenes.InstantiateNow({"Button"}, *scene->Find("Hud"));
    }
    // Takes no engine: it measures the current one, so the engine above must still be alive.
    MeasureFrames(state, device);
}
BENCHMARK(FullFrame)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

} // namespace tarnwick::test
