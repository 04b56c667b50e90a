/*
 * Builds the tweens for an area's parts and returns them to the caller. SinkAndRaiseTiles and
 * FlattenAndGrowDetails also put their objects into the starting pose during the call, whereas
 * PlantMark leaves that to its caller. Scales end at fixed values, so the parts are expected to
 * rest at scale 1.
 */
#include "worldmap/view/AreaTweens.h"

#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"

namespace tarnwick::vyk {

namespace tween = engine::tween;
using engine::Ease;
using engine::SceneObject;
using engine::Sequence;
using engine::Tween;
using engine::Vec3;
using tween::Axis;

Tween area_tweens::StirFog(SceneObject& fog) {
    return tween::PunchScale(fog, Vec3(0.2F), 0.5F, 5, 0.5F);
}

Tween area_tweens::DissolveFog(SceneObject& fog) {
    Sequence sequence(&fog);
    // Inserting at fixed times makes the parts move together: each swells from 0 to 0.3 seconds
    // and shrinks from 0.3 to 0.5. The whole takes half a second, however many parts there are.
    for (const auto& part : fog.SelfAndDescendants()) {
        sequence.Insert(0, tween::Scale(*part, Vec3(1, 1.2F, 1), 0.3F)).Insert(0.3F, tween::Scale(*part, 0.0F, 0.2F));
    }
    return sequence;
}

Tween area_tweens::SinkAndRaiseTiles(SceneObject& ground) {
    constexpr float DEPTH = 3;
    constexpr float ALL_RISES_SECONDS = 2;
    constexpr float SETTLE_SECONDS = 0.1F;

    Sequence sequence(&ground);
    const auto colliders = ground.GetComponentsInChildren<engine::BoxCollider>();
    for (const auto& collider : colliders) {
        SceneObject& tile = collider->Object();
        // Must be read before the tile is lowered, as it is the height to return to. A tile at
        // height 0 drops to -3, rises to 1 and settles at 0.
        const Vec3 place = tile.Position();
        tile.SetPosition(place - engine::UP * DEPTH);
        tile.SetLocalScale(Vec3(0));

        // The rises share two seconds, but each tile adds its own settling time. With 8 tiles a
        // rise takes 0.25 seconds, and the whole 8 * (0.25 + 0.1) = 2.8 seconds. The division
        // stands inside the loop, so it is not reached when there are no tiles.
        const float rise = ALL_RISES_SECONDS / static_cast<float>(colliders.size());
        sequence.Append(tween::Move(tile, Axis::Y, place.y + 1, rise).SetEase(Ease::OUT_BACK))
            .Join(tween::Scale(tile, 0.8F, rise).SetEase(Ease::OUT_BACK))
            .Join(tween::RotateAboutLocalAxes(tile, {0, 360, 0}, rise))
            .Append(tween::Move(tile, Axis::Y, place.y, SETTLE_SECONDS).SetEase(Ease::OUT_BACK))
            .Join(tween::Scale(tile, 1.0F, SETTLE_SECONDS).SetEase(Ease::OUT_BACK));
    }
    return sequence;
}

Tween area_tweens::FlattenAndGrowDetails(SceneObject& details) {
    details.SetLocalScale({1, 0, 1});
    return Sequence(&details)
        .Append(tween::Scale(details, Axis::Y, 1, 0.2F))
        .Append(tween::PunchScale(details, {0, 0.5F, 0}, 0.3F, 10, 0.5F));
}

Tween area_tweens::PlantMark(SceneObject& mark) {
    return Sequence(&mark).Append(tween::Scale(mark, 1.0F, 0.25F)).Append(Bounce(mark));
}

// The targets are absolute heights around the one read here, so the last move ends exactly there
// and repeated bounces do not drift.
Tween area_tweens::Bounce(SceneObject& object) {
    const float height = object.Position().y;
    return Sequence(&object)
        .Append(tween::Move(object, Axis::Y, height - 0.2F, 0.25F))
        .Append(tween::Move(object, Axis::Y, height + 0.2F, 0.25F))
        .Append(tween::Move(object, Axis::Y, height - 0.1F, 0.2F))
        .Append(tween::Move(object, Axis::Y, height, 0.25F));
}

Tween area_tweens::Stretch(SceneObject& object) {
    return Sequence(&object)
        .Append(tween::Scale(object, Axis::Y, 1.5F, 0.5F))
        .Append(tween::Scale(object, Axis::Y, 1, 0.5F));
}

} // namespace tarnwick::vyk
