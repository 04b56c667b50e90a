#include "support/raid/ScreenAreas.h"

#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "raid/figure/ActorView.h"
#include "raid/figure/NumberBadge.h"

namespace tarnwick::test {

using engine::Vec2;
using engine::Vec3;

std::vector<ScreenArea> ShownBadges() {
    const auto camera = engine::Camera::Main();
    std::vector<ScreenArea> shown;
    for (const auto& badge : engine::Engine::Current().Scenes.FindComponents<vyk::NumberBadge>()) {
        const engine::SceneObject& object = badge->Object();
        const engine::Rect own = object.GetComponent<engine::RectTransform>()->PlacedRect();
        const auto pixelOf = [&](Vec2 corner) {
            const Vec3 point =
                object.Position() + camera->Object().Rotation() * Vec3(corner * object.WorldScale().x, 0);
            return Vec2(camera->WorldToScreen(point));
        };
        if (object.WorldScale().x > 0) {
            shown.push_back({{pixelOf(own.min), pixelOf(own.max)}, object.Parent().Get()});
        }
    }
    return shown;
}

std::vector<ScreenArea> StandingFigures() {
    const auto camera = engine::Camera::Main();
    std::vector<ScreenArea> standing;
    for (const auto& figure : engine::Engine::Current().Scenes.FindComponents<vyk::ActorView>()) {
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

Vec2 Shared(const engine::Rect& first, const engine::Rect& second) {
    return glm::min(first.max, second.max) - glm::max(first.min, second.min);
}

} // namespace tarnwick::test
