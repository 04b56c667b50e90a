/*
 * Finds the pillars of a floor once and then tells, for a given eye, how much of an area they
 * cover. Collect reduces the meshes of each pillar to a few corner points in the floor's space,
 * and HiddenShare projects those points at each call, so the result follows a floor that has moved
 * or turned since. Collect replaces what an earlier call found.
 */
#include "raid/tower/FloorPillars.h"

#include "engine/render/MeshRenderer.h"

namespace tarnwick::vyk {

namespace {

constexpr int DIRECTIONS = 8;

} // namespace

// Eight directions find every corner of a box however it is turned, and come close round a rounder footprint.
void FloorPillars::Collect(engine::SceneObject& floorObject, std::string_view prefix) {
    floor = &floorObject;
    pillars.clear();
    for (const auto& object : floorObject.SelfAndDescendants(true)) {
        // Every name starts with an empty prefix, so without the first test an unset prefix would
        // make each object a pillar.
        if (prefix.empty() || !object->Name.starts_with(prefix)) {
            continue;
        }
        std::array<engine::Vec3, DIRECTIONS> outermost{};
        std::array<float, DIRECTIONS> reach{};
        // Reach has to begin below any real value, because a pillar on the far side of the floor's
        // origin has only negative distances along some directions.
        reach.fill(-std::numeric_limits<float>::max());
        engine::Vec2 heights{std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
        for (const auto& renderer : object->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            for (const engine::Vec3 corner : renderer->SharedMesh->positions) {
                const engine::Vec3 point = floorObject.ToLocal(renderer->Object().ToWorld(corner));
                heights = {std::min(heights.x, point.y), std::max(heights.y, point.y)};
                for (int direction = 0; direction < DIRECTIONS; ++direction) {
                    // Direction 2, for example, is a quarter turn, where along comes to point.z.
                    const float angle = glm::two_pi<float>() * static_cast<float>(direction) / DIRECTIONS;
                    const float along = point.x * std::cos(angle) + point.z * std::sin(angle);
                    if (along > reach.at(direction)) {
                        reach.at(direction) = along;
                        outermost.at(direction) = point;
                    }
                }
            }
        }
        // Without a single vertex the heights keep their reversed start values, and no pillar is
        // made.
        if (heights.x > heights.y) {
            continue;
        }
        Pillar& pillar = pillars.emplace_back();
        for (int direction = 0; direction < DIRECTIONS; ++direction) {
            const engine::Vec3 point = outermost.at(direction);
            // Even entries are at the foot and odd ones at the top, so direction 3 fills 6 and 7.
            pillar.corners.at(2 * direction) = {point.x, heights.x, point.z};
            pillar.corners.at(2 * direction + 1) = {point.x, heights.y, point.z};
            pillar.middle += engine::Vec3(point.x, (heights.x + heights.y) / 2, point.z) / float{DIRECTIONS};
        }
    }
}

float FloorPillars::HiddenShare(const engine::Transform& eye, const engine::Rect& area, float depth,
                                float behind) const {
    if (!floor || area.Size().x <= 0) {
        return 0;
    }
    float hidden = 0;
    for (const Pillar& pillar : pillars) {
        if (eye.ToLocal(floor->ToWorld(pillar.middle)).z >= behind) {
            continue;
        }
        engine::Vec2 span{std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
        for (const engine::Vec3 corner : pillar.corners) {
            const engine::Vec3 seen = eye.ToLocal(floor->ToWorld(corner));
            // Carries the point along the line of sight into the plane at depth: x 2 at distance
            // 10 becomes 4 at depth 20. The lower bound of 1 prevents a division by zero and a
            // change of sign for points behind the eye.
            const float x = seen.x * depth / std::max(seen.z, 1.0F);
            span = {std::min(span.x, x), std::max(span.y, x)};
        }
        // A pillar wholly beside the area gives a negative overlap and adds nothing. Pillars are
        // added one by one, so two in line both count and the share can pass 1.
        hidden += std::max(0.0F, std::min(span.y, area.max.x) - std::max(span.x, area.min.x));
    }
    return hidden / area.Size().x;
}

} // namespace tarnwick::vyk
