/*
 * Measures the cost of the UI at three depths: layout and quads alone, a whole engine frame
 * without drawing, and the making of glyph distance fields. The first two share CrowdedUI, which
 * builds the scene and runs one frame before any timing starts. UIFrame calls the UI system's
 * steps itself instead of running the engine's frame, so that nothing else is in its time.
 */
#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/ViewBuilder.h"
#include "engine/text/DistanceField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "support/FakeDevice.h"

#include <benchmark/benchmark.h>

namespace tarnwick::engine {

namespace {

constexpr int BADGES = 60;
constexpr int BUTTONS = 20;

constexpr const char* SCENE = R"({"children": [
    {"position": [0, 0, -40], "components": {"Camera": {}}},
    {"name": "Hud", "components": {"Canvas": {}, "GridLayout": {"cell": [260, 132]}}}]})";

constexpr const char* BUTTON = R"({
    "components": {"RectTransform": {}, "Image": {"sprite": "ui/button_blue"}, "Button": {}, "RowLayout": {}},
    "children": [{"components": {"RectTransform": {"size": 80}, "Image": {"sprite": "icons/coin"}}},
                 {"components": {"RectTransform": {}, "Text": {"text": "Explore", "outline": 0.1, "lip": 0.05}}}]})";

constexpr const char* BADGE = R"({"scale": 0.0075,
    "components": {"Canvas": {"worldSpace": true, "facesCamera": true, "height": 84}, "Image": {"sprite": "ui/badge_red"},
                   "Text": {"text": "+128", "outline": 0.1, "lip": 0.05, "padding": [18, 14, 18, 0]}},
    "children": [{"components": {"RectTransform": {"anchor": "bottom", "pivot": "top", "position": [0, 17]},
                                 "Image": {"sprite": "ui/badge_tail_red"}}}]})";

/// A crowded HUD over a tower's worth of number badges, all in view.
struct CrowdedUI {
    CrowdedUI() {
        // The assets must be there before the scene is loaded, which is why the engine is an
        // optional that is filled in the body and not in the initialiser list.
        device.extraAssets = {
            {"scenes/UI.json", SCENE}, {"templates/Button.json", BUTTON}, {"templates/Badge.json", BADGE}};
        Engine& running = engine.emplace(device, Types{});
        const auto scene = running.Scenes.LoadNow("UI");
        for (int index = 0; index < BUTTONS; ++index) {
            running.Scenes.InstantiateNow({"Button"}, *scene->Find("Hud"));
        }
        for (int index = 0; index < BADGES; ++index) {
            // Lays the badges out in 10 rows of 6. Index 0 gives (-3, -5) and index 59 gives (2,
            // 4), which the factor of 1.2 spreads to (-3.6, -6) and (2.4, 4.8).
            running.Scenes.InstantiateNow({"Badge"}, *scene)->SetPosition(Vec3(index % 6 - 3, index / 6 - 5, 0) * 1.2F);
        }
        counter = scene->GetComponentsInChildren<Text>().front();
        // What the first frame sets up once is paid for here, outside the measured loops.
        running.RunFrame();
    }

    // Declared before the engine, so that it is destroyed after it: the engine runs on this
    // device.
    test::FakeDevice device;
    std::optional<Engine> engine;
    Handle<Text> counter;
};

/// The sprites share an atlas, so a draw call ends only where sprites and glyphs alternate.
double DrawCalls(const QuadList& quads) {
    std::vector<Texture::Format> formats;
    for (const auto& batch : quads.batches) {
        formats.push_back(batch.style.texture->format);
    }
    // std::unique drops only neighbours that are equal, so formats A, A, B, A count as 3 draw
    // calls and not as 2.
    return static_cast<double>(std::unique(formats.begin(), formats.end()) - formats.begin());
}

/// Layout and quads of a frame in which one counter changes.
void UIFrame(benchmark::State& state) {
    const CrowdedUI ui;
    DrawList frame;
    int count = 0;
    while (state.KeepRunning()) {
        // The number differs from the one before in every iteration, also where 999 is followed by
        // 0, so the text is never the same twice running.
        ui.counter->SetText(std::to_string(++count % 1000));
        UISystem::Current().LayOut();
        // The list is reused from frame to frame; without this, the overlay's quads would pile up
        // and the counters would grow with the iterations.
        frame.overlay.Clear();
        BuildView(frame.view);
        UISystem::Current().Draw(frame);
    }
    state.counters["draws"] = DrawCalls(frame.overlay) + DrawCalls(frame.view->labels);
    // A quad has four vertices.
    state.counters["quads"] =
        static_cast<double>(frame.overlay.vertices.size() + frame.view->labels.vertices.size()) / 4;
}
BENCHMARK(UIFrame)->Unit(benchmark::kMicrosecond);

/// A whole frame of the engine with that UI, on a device that shows nothing.
void UIFrameHeadless(benchmark::State& state) {
    CrowdedUI ui;
    while (state.KeepRunning()) {
        ui.engine->RunFrame();
    }
}
BENCHMARK(UIFrameHeadless)->Unit(benchmark::kMicrosecond);

/// What the first showing of all 94 visible ASCII characters costs.
void GlyphFields(benchmark::State& state) {
    test::FakeDevice device;
    while (state.KeepRunning()) {
        // From 33 to 126, which leaves out the space. The field is asked for directly, so no text
        // or layout is part of the time.
        for (char32_t character = U'!'; character <= U'~'; ++character) {
            benchmark::DoNotOptimize(DistanceField::Of(device.Glyphs(), character));
        }
    }
}
BENCHMARK(GlyphFields)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace tarnwick::engine
