/*
 * Each late frame works out a goal shot, eases the kept shot towards it and moves the camera
 * there. A group takes precedence over the followed object; with neither, the camera is left
 * alone.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/Engine.h"

#include <limits>

namespace tarnwick::engine {

void VirtualCamera::Fields(core::FieldTable& fields) {
    fields.Required("camera", camera)("follow", Follow)("group", group)("distance", Distance);
    fields("framedWidth", FramedWidth)("margins", Margins)("damping", damping);
}

void VirtualCamera::OnLateFrame() {
    const auto goal = Goal();
    if (!goal) {
        return;
    }
    // The exponential makes the pace independent of the frame rate: with damping 0.1, one frame of
    // 0.1 seconds covers 63% of the way, as do two of 0.05.
    const float share = placed && damping > 0 ? 1 - std::exp(-GetEngine().Time.DeltaTime / damping) : 1;
    shot = {glm::mix(shot.center, goal->center, share), glm::mix(shot.distance, goal->distance, share)};
    placed = true;

    // Uneven margins put the middle of the frame off the middle of the screen.
    const float offset = (Margins.x - Margins.y) * camera->HalfExtents().y * shot.distance;
    const Quat rotation = Object().Rotation();
    camera->Object().SetRotation(rotation);
    camera->Object().SetPosition(shot.center - rotation * Vec3(0, offset, shot.distance));
}

std::optional<VirtualCamera::Shot> VirtualCamera::Goal() const {
    if (group) {
        return FrameGroup();
    }
    return Follow ? std::optional(Shot{Follow->Position(), Distance}) : std::nullopt;
}

std::optional<VirtualCamera::Shot> VirtualCamera::FrameGroup() const {
    const Quat rotation = Object().Rotation();
    Vec3 least(std::numeric_limits<float>::max());
    Vec3 most = -least;
    for (const auto& member : group->Members) {
        if (member.target && member.weight > 0) {
            const Vec3 seen = glm::conjugate(rotation) * member.target->Position();
            least = glm::min(least, seen - member.radius);
            most = glm::max(most, seen + member.radius);
        }
    }
    // No member counted, so the bounds are still inverted. The camera then holds still, and Follow
    // is not tried.
    if (least.x > most.x) {
        return std::nullopt;
    }
    const Vec2 size = glm::max(Vec2(most - least), Vec2(FramedWidth, 0));
    // Margins of 0.1 and 0.3 leave 0.6 of the height: a group 6 high at a half extent of 0.5 needs
    // 6 / (2 * 0.5 * 0.6) = 10.
    const Vec2 needed = size / (2.0F * camera->HalfExtents() * Vec2(1, 1 - Margins.x - Margins.y));
    return Shot{rotation * ((least + most) * 0.5F), std::max({Distance, needed.x, needed.y})};
}

} // namespace tarnwick::engine
