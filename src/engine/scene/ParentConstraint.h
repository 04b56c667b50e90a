#pragma once

#include "engine/scene/SceneObject.h"

namespace tarnwick::engine {

/// Keeps its object at the position and rotation of another, without being its child or taking its scale.
class ParentConstraint : public Component {
public:
    void Fields(core::FieldTable& fields) override { fields("source", Source); }

    /// While this is empty the object is left alone.
    Handle<SceneObject> Source;

protected:
    void OnLateFrame() override {
        if (Source) {
            Object().SetPosition(Source->Position());
            Object().SetRotation(Source->Rotation());
        }
    }
};

} // namespace tarnwick::engine
