#pragma once

#include "engine/camera/Camera.h"

namespace tarnwick::engine {

/// The things that a virtual camera keeps in frame.
class TargetGroup : public Component {
public:
    struct Member {
        Handle<SceneObject> target;
        /// A member of weight 0 is ignored.
        float weight = 1;
        float radius = 0;
    };

    void AddMember(Handle<SceneObject> target, float weight, float radius) {
        Members.push_back({std::move(target), weight, radius});
    }

    std::vector<Member> Members;
};

/// Places a camera. Its own object's rotation is the direction of view; from there it backs away until its group is in
/// frame, or by a fixed distance from the object that it follows.
class VirtualCamera : public Component {
public:
    void Fields(core::FieldTable& fields) override;

    /// The next frame jumps to the goal, without damping.
    void Cut() { placed = false; }

    Handle<SceneObject> Follow;
    /// The distance from the followed object, and the least distance from a group.
    float Distance = 10;
    /// A width, in world units, that stays in frame around a group.
    float FramedWidth = 0;
    /// The shares of the screen's height below and above a group that are left to the interface.
    Vec2 Margins{0};

protected:
    void OnLateFrame() override;

private:
    struct Shot {
        Vec3 center{0};
        float distance = 0;
    };

    std::optional<Shot> Goal() const;
    std::optional<Shot> FrameGroup() const;

    Handle<Camera> camera;
    Handle<TargetGroup> group;
    /// The seconds in which the camera covers about two thirds of the way to its goal.
    float damping = 0;
    Shot shot;
    bool placed = false;
};

} // namespace tarnwick::engine
