#pragma once

#include "engine/scene/SceneObject.h"

namespace tarnwick::engine {

struct Blueprint;
class ModelRoot;

/// Makes the objects of a scene or template file.
class SceneBuilder {
public:
    /// The tree is complete and checked, but in no scene yet, so only its OnLoaded hooks have run.
    static std::unique_ptr<SceneObject> Build(const std::string& path);

private:
    struct Unread {
        Component* component;
        const std::string* type;
        const core::Json* fields;
    };

    explicit SceneBuilder(std::string path) : file(std::move(path)) {}

    void Populate(SceneObject& object, const Blueprint& blueprint, ModelRoot* model);
    void ReadFields(const Unread& unread) const;

    std::string file;
    std::vector<Unread> components;
};

} // namespace tarnwick::engine
