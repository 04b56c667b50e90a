#pragma once

#include "engine/assets/Model.h"
#include "engine/scene/Component.h"

namespace tarnwick::engine {

/// Stands on every object that has a "model", and knows which objects were made of its nodes.
class ModelRoot : public Component {
public:
    explicit ModelRoot(const Model& model) : Source(&model), Nodes(model.nodes.size()) {}

    const Model* Source;
    std::vector<Handle<SceneObject>> Nodes;
};

} // namespace tarnwick::engine
