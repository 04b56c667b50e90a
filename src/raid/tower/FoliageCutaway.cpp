#include "raid/tower/FoliageCutaway.h"

#include "engine/camera/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "raid/figure/NumberBadge.h"

namespace tarnwick::vyk {

namespace {

constexpr float NEAREST_DEPTH = 1;

/// Seen from the eye: the share of the way across a plane at depth 1, and how far the nearest corner is.
std::pair<engine::Rect, float> Sight(const engine::Transform& eye, const engine::SceneObject& object,
                                     const engine::Bounds& bounds) {
    engine::Rect area{engine::Vec2(std::numeric_limits<float>::max()),
                      engine::Vec2(-std::numeric_limits<float>::max())};
    float nearest = std::numeric_limits<float>::max();
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vec3 sign((corner & 1) != 0 ? 1 : -1, (corner & 2) != 0 ? 1 : -1, (corner & 4) != 0 ? 1 : -1);
        const engine::Vec3 seen = eye.ToLocal(object.ToWorld(bounds.center + sign * bounds.halfSize));
        const engine::Vec2 point = engine::Vec2(seen) / std::max(seen.z, NEAREST_DEPTH);
        area = {glm::min(area.min, point), glm::max(area.max, point)};
        nearest = std::min(nearest, seen.z);
    }
    return {area, nearest};
}

} // namespace

void FoliageCutaway::CollectPlants() {
    plants.clear();
    for (const auto& object : Object().SelfAndDescendants(true)) {
        if (!object->Name.starts_with(plantPrefix)) {
            continue;
        }
        if (const auto bounds = engine::MeshBounds(*object, *object, true)) {
            plants.push_back({object, *bounds});
        }
    }
}

void FoliageCutaway::OnFrame() {
    const auto camera = engine::Camera::Main();
    if (!camera) {
        return;
    }
    if (std::exchange(isListStale, false)) {
        CollectPlants();
    }
    const engine::Transform& eye = camera->Object();
    figures.clear();
    for (NumberBadge* badge : NumberBadge::All()) {
        figures.emplace_back(badge->FigureArea(eye, 1), badge->Depth(eye));
    }
    for (const Plant& plant : plants) {
        const auto [leaves, nearest] = Sight(eye, *plant.object, plant.bounds);
        const bool isInTheWay = std::ranges::any_of(figures, [&](const auto& figure) {
            const engine::Vec2 shared = glm::min(figure.first.max, leaves.max) - glm::max(figure.first.min, leaves.min);
            return shared.x > 0 && shared.y > 0 && nearest < figure.second;
        });
        if (plant.object->IsActiveSelf() == isInTheWay) {
            plant.object->SetActive(!isInTheWay);
        }
    }
}

} // namespace tarnwick::vyk
