/*
 * Measures where figures, their numbers and the interface lie on the screen, so that overlaps can
 * be found by comparing rectangles. Badges and bodies are projected through the main camera, while
 * interface widgets supply their own screen rectangles. NumbersUnderTheInterface brings the two
 * together and reports each pair that overlaps. The results hold raw pointers to scene objects and
 * pixels of the current view, so they are of use only until the scene or the camera changes.
 */
#include "support/raid/ScreenAreas.h"

#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "raid/figure/ActorView.h"
#include "raid/figure/NumberBadge.h"

namespace tarnwick::test {

using engine::Vec2;
using engine::Vec3;

namespace {

/// `inset` gives the part of each badge's rectangle that counts.
std::vector<ScreenArea> BadgeAreas(const std::function<engine::Rect(const engine::SceneObject&)>& inset) {
    const auto camera = engine::Camera::Main();
    std::vector<ScreenArea> shown;
    for (const auto& badge : engine::Engine::Current().Scenes.FindComponents<vyk::NumberBadge>()) {
        const engine::SceneObject& object = badge->Object();
        const engine::Rect own = inset(object);
        const auto pixelOf = [&](Vec2 corner) {
            // Lays the corner out in the camera's own plane, as for a badge that faces the viewer,
            // so the rectangle stays upright on the screen. With a scale of 0.01, the corner (-50,
            // -20) lies 0.5 to the left of the badge's position and 0.2 below it, as the camera
            // sees it.
            const Vec3 point =
                object.Position() + camera->Object().Rotation() * Vec3(corner * object.WorldScale().x, 0);
            return Vec2(camera->WorldToScreen(point));
        };
        // A badge that is shrunk to nothing or whose canvas is off still exists in the scene, but
        // shows no number.
        if (object.WorldScale().x > 0 && object.GetComponent<engine::Canvas>()->IsEnabled()) {
            shown.push_back({{pixelOf(own.min), pixelOf(own.max)}, object.Parent().Get()});
        }
    }
    return shown;
}

/// Its own alpha times that of every group above it.
float Opacity(const engine::SceneObject& object, float alpha) {
    // Starts at the object itself, so a group on the same object counts too. An alpha of 1 under
    // two groups of 0.5 gives 0.25.
    for (const engine::SceneObject* above = &object; above != nullptr; above = above->Parent().Get()) {
        if (const auto group = above->GetComponent<engine::CanvasGroup>()) {
            alpha *= group->Alpha;
        }
    }
    return alpha;
}

/// The pixels of every picture and text that the screen's interface draws without letting through what lies behind.
std::vector<std::pair<engine::Rect, std::string>> OpaqueInterface() {
    // Slightly below 1, so that rounding in a product of alphas does not make a solid widget count
    // as see-through.
    constexpr float OPAQUE = 0.99F;
    std::vector<std::pair<engine::Rect, std::string>> opaque;
    const auto add = [&](const engine::Widget& graphic, float alpha) {
        const auto canvas = graphic.GetRect().GetCanvas();
        const auto pixels = graphic.GetRect().ScreenRect();
        // The canvas and the rectangle may both be missing, so they are tested before use. A
        // canvas in world space is part of the scene and not of the screen's interface.
        if (canvas && !canvas->WorldSpace && pixels && Opacity(graphic.Object(), alpha) >= OPAQUE) {
            opaque.emplace_back(*pixels, graphic.Object().Path());
        }
    };
    const auto& scenes = engine::Engine::Current().Scenes;
    for (const auto& image : scenes.FindComponents<engine::Image>()) {
        add(*image, image->Tint.a);
    }
    for (const auto& text : scenes.FindComponents<engine::Text>()) {
        // An empty text has a rectangle but draws nothing in it, so it covers nothing.
        if (!text->GetText().empty()) {
            add(*text, text->Tint.a);
        }
    }
    return opaque;
}

} // namespace

std::vector<ScreenArea> ShownBadges() {
    return BadgeAreas(
        [](const engine::SceneObject& badge) { return badge.GetComponent<engine::RectTransform>()->PlacedRect(); });
}

std::vector<ScreenArea> ShownNumberTexts() {
    // Takes the text's padding off the badge's rectangle, so an interface element that only
    // touches the badge's rim does not count as hiding the number.
    return BadgeAreas([](const engine::SceneObject& badge) {
        return badge.GetComponent<engine::Text>()->Padding().Inside(
            badge.GetComponent<engine::RectTransform>()->PlacedRect());
    });
}

std::vector<std::string> NumbersUnderTheInterface() {
    std::vector<std::string> covered;
    const auto interface = OpaqueInterface();
    for (const auto& number : ShownNumberTexts()) {
        for (const auto& [pixels, path] : interface) {
            // Both directions must be positive: rectangles that merely share an edge give 0 and do
            // not count. A number under two widgets yields two lines.
            if (const Vec2 shared = Shared(number.pixels, pixels); shared.x > 0 && shared.y > 0) {
                covered.push_back(fmt::format("the number of {} under {}", number.figure->Path(), path));
            }
        }
    }
    return covered;
}

std::vector<ScreenArea> StandingFigures() {
    const auto camera = engine::Camera::Main();
    std::vector<ScreenArea> standing;
    for (const auto& figure : engine::Engine::Current().Scenes.FindComponents<vyk::ActorView>()) {
        // Start values the wrong way round, so that the first corner sets both. A figure without
        // any mesh keeps `least` above `most`, and the test after the loop drops it.
        Vec2 least(std::numeric_limits<float>::max());
        Vec2 most = -least;
        const auto body = figure->Object().Find("Figure");
        for (const auto& renderer : body->GetComponentsInChildren<engine::MeshRenderer>()) {
            for (const Vec3 corner : renderer->SharedMesh->positions) {
                const Vec2 pixel = camera->WorldToScreen(renderer->Object().ToWorld(corner));
                least = glm::min(least, pixel);
                most = glm::max(most, pixel);
            }
        }
        if (least.x < most.x && figure->ShowsHP()) {
            standing.push_back({{least, most}, &figure->Object()});
        }
    }
    return standing;
}

// In one direction, 0 to 10 and 6 to 20 share 10 - 6 = 4, while 0 to 10 and 15 to 20 give -5, the
// gap between them.
Vec2 Shared(const engine::Rect& first, const engine::Rect& second) {
    return glm::min(first.max, second.max) - glm::max(first.min, second.min);
}

} // namespace tarnwick::test
