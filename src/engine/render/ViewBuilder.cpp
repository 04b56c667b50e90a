/*
 * Refills a view for the current main camera: it is aimed, the rostered drawables add what they
 * draw, and the meshes are then sorted by distance. Aiming comes before the sort, which measures
 * from the view's position. The quad lists keep the order in which they were filled.
 */
#include "engine/render/ViewBuilder.h"

#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Roster.h"

namespace tarnwick::engine {

namespace {

void Aim(CameraView& view, const Camera& camera) {
    view.position = camera.Object().Position();
    view.rotation = camera.Object().Rotation();
    view.viewProjection = camera.ViewProjection();
    view.clearColor = camera.ClearColor;

    const auto& lightings = Engine::Current().System<Roster<Lighting>>().Members();
    // The lighting enabled last wins, and without one the default atmosphere stands. The settings
    // are copied, so the turn of the sun below does not pile up from frame to frame.
    view.atmosphere = lightings.empty() ? Atmosphere() : lightings.back()->Settings;
    if (view.atmosphere.sunFollowsCamera) {
        view.atmosphere.sunAzimuth -= ToEuler(view.rotation).y;
    }
}

/// Near meshes go first, so that the depth test spares the pixels of those behind.
void SortNearToFar(CameraView& view) {
    std::vector<std::pair<float, std::size_t>> order;
    order.reserve(view.meshes.size());
    for (const MeshDraw& draw : view.meshes) {
        const Vec3 center = draw.world * Vec4(draw.mesh->bounds.center, 1);
        // The sea and the ground are centred nearby, yet lie behind everything: a mesh counts by its far side.
        const float reach = glm::length(glm::mat3(draw.world) * draw.mesh->bounds.halfSize);
        // A sea centred 1 away with a reach of 500 gets 501, a crate 20 away with a reach of 2
        // gets 22, so the crate goes first. The second value is the mesh's old index, which also
        // settles ties.
        order.emplace_back(glm::distance(center, view.position) + reach, order.size());
    }
    std::ranges::sort(order);
    // The copy is needed because the transform overwrites the vector that it would otherwise still
    // be reading.
    const auto unsorted = view.meshes;
    std::ranges::transform(order, view.meshes.begin(), [&](const auto& entry) { return unsorted[entry.second]; });
}

} // namespace

void BuildView(std::optional<CameraView>& view) {
    const auto camera = Camera::Main();
    if (!camera) {
        view.reset();
        return;
    }
    if (!view) {
        view.emplace();
    }
    view->meshes.clear();
    view->effects.Clear();
    view->labels.Clear();
    view->topLabels.Clear();

    Aim(*view, *camera);
    for (Drawable* drawable : Engine::Current().System<Roster<Drawable>>().Members()) {
        drawable->Draw(*view);
    }
    SortNearToFar(*view);
}

} // namespace tarnwick::engine
