/*
 * Compares, frame by frame, where the figures and the plants appear to the main camera, and
 * switches a plant off while it covers a figure that is farther away. The plants and their bounds
 * are gathered once after loading, and the figures anew each frame.
 */
#include "raid/tower/FoliageCutaway.h"

#include "engine/camera/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "raid/camera/Sight.h"
#include "raid/figure/NumberBadge.h"

namespace tarnwick::vyk {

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
    // This comes after the camera test, so the list stays marked as stale until a frame that has a
    // camera.
    if (std::exchange(isListStale, false)) {
        CollectPlants();
    }
    const engine::Transform& eye = camera->Object();
    figures.clear();
    for (NumberBadge* badge : NumberBadge::All()) {
        figures.emplace_back(badge->FigureArea(eye, 1), badge->Depth(eye));
    }
    for (const Plant& plant : plants) {
        const auto [leaves, nearest] = SightOf(eye, *plant.object, plant.bounds, 1);
        const bool isInTheWay = std::ranges::any_of(figures, [&](const auto& figure) {
            // The rectangles overlap only if both sides are positive: spans 0 to 2 and 1 to 5
            // share 1, while edges that just touch share 0.
            const engine::Vec2 shared = glm::min(figure.first.max, leaves.max) - glm::max(figure.first.min, leaves.min);
            return shared.x > 0 && shared.y > 0 && nearest < figure.second;
        });
        if (plant.object->IsActiveSelf() == isInTheWay) {
            plant.object->SetActive(!isInTheWay);
        }
    }
}

} // namespace tarnwick::vyk
