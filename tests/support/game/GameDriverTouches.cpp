/*
 * Finds objects by path and touches the screen as a player's finger would. A tap repeats its
 * search each frame until the point it gives holds still, and then presses there. Taps and strokes
 * end in the same step, which queues one finger change and runs the frame that delivers it, so a
 * gesture takes several frames of game time.
 */
#include "engine/camera/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "support/game/GameDriver.h"

#include <fmt/core.h>

namespace tarnwick::test {

namespace {

using engine::Vec2;
using Phase = engine::TouchEvent::Phase;

/// Whether the object bears the path's last name, and ancestors of it the names before that, in order.
bool Matches(const engine::SceneObject& object, std::string_view path) {
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return object.Name == path;
    }
    if (object.Name != path.substr(slash + 1)) {
        return false;
    }
    // The path may skip levels, as each ancestor is tried for the rest of it: "Shop/Close" fits a
    // Close inside a Panel inside Shop.
    for (auto above = object.Parent(); above; above = above->Parent()) {
        if (Matches(*above, path.substr(0, slash))) {
            return true;
        }
    }
    return false;
}

std::optional<Vec2> TouchPointOf(const std::vector<GameDriver::Object>& candidates) {
    // Takes the first candidate that a touch can reach, so a covered match does not hide a
    // reachable one.
    for (const auto& object : candidates) {
        if (const auto point = object ? engine::UISystem::Current().FindTouchPoint(*object) : std::nullopt) {
            return point;
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<GameDriver::Object> GameDriver::FindAll(std::string_view path) {
    std::vector<Object> found;
    for (const auto& root : engine::Engine::Current().Scenes.Roots()) {
        std::ranges::copy_if(root->SelfAndDescendants(), std::back_inserter(found),
                             [&](const Object& object) { return Matches(*object, path); });
    }
    return found;
}

GameDriver::Object GameDriver::Find(std::string_view path) {
    const auto found = FindAll(path);
    return found.empty() ? nullptr : found.front();
}

GameDriver::Object GameDriver::WaitFor(std::string_view path) {
    WaitUntil([&] { return static_cast<bool>(Find(path)); }, fmt::format("\"{}\" to appear", path));
    return Find(path);
}

bool GameDriver::CanTap(std::string_view path) {
    return TouchPointOf(FindAll(path)).has_value();
}

std::string GameDriver::TextOf(std::string_view path) {
    for (const Object& object : FindAll(path)) {
        if (const auto texts = object->GetComponentsInChildren<engine::Text>(); !texts.empty()) {
            return texts.front()->GetText();
        }
    }
    throw PlayFailure(fmt::format("\"{}\" shows no text", path));
}

std::vector<std::string> GameDriver::Texts() {
    std::vector<std::string> shown;
    for (const auto& text : engine::Engine::Current().Scenes.FindComponents<engine::Text>()) {
        shown.push_back(text->GetText());
    }
    return shown;
}

Vec2 GameDriver::ToScreen(engine::Vec3 point) {
    return engine::Camera::Main()->WorldToScreen(point);
}

void GameDriver::Tap(std::string_view path) {
    // The path is looked up again each frame, so an object that is replaced during the wait is
    // still found.
    TapWhenAtRest([&] { return TouchPointOf(FindAll(path)); }, path);
}

void GameDriver::Tap(const Object& target) {
    TapWhenAtRest([&] { return TouchPointOf({target}); }, target->Path());
}

void GameDriver::TapInWorld(engine::Vec3 point) {
    WaitUntilIdle();
    const auto uncoveredPixel = [&]() -> std::optional<Vec2> {
        const Vec2 pixel = ToScreen(point);
        // Clamping changes a pixel that lies outside the screen: on a width of 1080, x = 1100
        // becomes 1080 and is refused.
        const bool onScreen = pixel == glm::clamp(pixel, Vec2(0), device.screen.size);
        return onScreen && !engine::UISystem::Current().HitTest(pixel).object ? std::optional(pixel) : std::nullopt;
    };
    TapWhenAtRest(uncoveredPixel, fmt::format("{}, {}, {}", point.x, point.y, point.z));
}

void GameDriver::TapWhenAtRest(const std::function<std::optional<Vec2>()>& findPoint, std::string_view name) {
    // A button that bobs to draw the eye still counts as resting.
    constexpr float MOST_PIXELS_A_FRAME = 2;
    std::optional<Vec2> point;
    WaitUntil(
        [&] {
            // Compares this frame's point with the last one's, so a tap needs two sightings in a
            // row. A move from x = 100 to 103 waits on; 104 in the next frame is close enough, and
            // is tapped.
            const auto previous = std::exchange(point, findPoint());
            return point && previous && glm::distance(*point, *previous) < MOST_PIXELS_A_FRAME;
        },
        fmt::format("a chance to tap \"{}\"", name));
    TapAt(*point);
}

void GameDriver::TapAt(Vec2 point) {
    Touch(Phase::DOWN, point);
    Touch(Phase::UP, point);
}

void GameDriver::Swipe(Vec2 from, Vec2 to) {
    Stroke(from, to, 4, 0);
}

void GameDriver::Drag(Vec2 from, Vec2 to) {
    Stroke(from, to, 30, 10);
}

void GameDriver::Stroke(Vec2 from, Vec2 to, int movingFrames, int restingFrames) {
    Touch(Phase::DOWN, from);
    for (int frame = 1; frame <= movingFrames; ++frame) {
        // The last step lands on `to`: with 4 moving frames the finger is at 1/4, 2/4, 3/4 and 4/4
        // of the way.
        Touch(Phase::MOVE, glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(movingFrames)));
    }
    RunFrames(restingFrames);
    Touch(Phase::UP, to);
}

void GameDriver::Touch(Phase phase, Vec2 point, std::int64_t finger) {
    if (phase == Phase::DOWN) {
        // Listeners run before the event is queued, and so see the game as it was before the
        // touch.
        BeforeTouch(point);
    }
    device.Send(engine::TouchEvent{finger, phase, point});
    RunFrames();
}

} // namespace tarnwick::test
