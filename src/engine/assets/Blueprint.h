#pragma once

#include "engine/math/Math.h"

#include <nlohmann/json.hpp>

#include <map>

namespace tarnwick::engine {

class AssetLibrary;
struct Mesh;
struct Model;

/// One object of a scene or template, ready to be built. Only the engine's own sources include this header.
struct Blueprint {
    /// An override whose target is a node of a model, which is known only once every template has had its say.
    struct LateOverride {
        std::string target;
        core::Json patch;
        std::string file;
    };

    Blueprint* Find(std::string_view path);

    std::string name;
    bool active = true;
    Vec3 position{0};
    Quat rotation = NO_ROTATION;
    Vec3 scale{1};
    core::Json components = core::Json::object();
    std::vector<Blueprint> children;

    std::string modelName;
    const Model* model = nullptr;
    /// For a node of the model above: its index there, and its mesh.
    int modelNode = -1;
    const Mesh* mesh = nullptr;
    std::vector<LateOverride> lateOverrides;
};

/// Reads scene and template files, and works their templates, overrides and models in.
class BlueprintReader {
public:
    explicit BlueprintReader(AssetLibrary& library) : assets(library) {}

    Blueprint Read(const std::string& path);

private:
    /// The file with its templates worked in, but not its models.
    const Blueprint& Composed(const std::string& path);
    Blueprint Compose(const core::Json& json, const std::string& file, const std::string& where);
    void Patch(Blueprint& target, const core::Json& json, const std::string& file, const std::string& where);
    void AddModels(Blueprint& blueprint, const std::string& file);

    AssetLibrary& assets;
    std::map<std::string, Blueprint> composed;
    std::vector<std::string> openFiles;
};

} // namespace tarnwick::engine
