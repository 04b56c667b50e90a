#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace tarnwick::engine {

/// The names of some collider layers; an empty mask takes all.
using LayerMask = std::vector<std::string>;

/// A box, in its object's space, that rays hit, bodies stop at and triggers touch.
class BoxCollider : public Component {
public:
    void Fields(core::FieldTable& fields) override;

    bool IsIn(const LayerMask& mask) const;
    /// The upright box around it.
    Bounds WorldBounds() const;
    /// How far along the ray it is entered; nothing for a miss, or a ray that starts inside.
    std::optional<float> Intersect(const Ray& ray) const;

    /// Raises TriggerEntered for each of the colliders that it touches now and did not touch at the last call.
    void UpdateContacts(const std::vector<Handle<BoxCollider>>& others);

    Vec3 Center{0};
    Vec3 Size{1};
    std::string Layer;
    /// A trigger stops no body.
    bool IsTrigger = false;

    /// A contact with another collider began; one of the two is a trigger.
    core::Signal<BoxCollider&> TriggerEntered;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Handle<BoxCollider>> contacts;
};

bool Overlap(const Bounds& first, const Bounds& second);

} // namespace tarnwick::engine
