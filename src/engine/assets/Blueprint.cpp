/*
 * Builds the object tree of a scene or template in two passes. Composed resolves the templates of
 * a file recursively and caches the result without models; for each object, Compose starts from a
 * copy of its template, and Patch lays the file's own fields over it. AddModels then works on the
 * copy that Read returns: it hangs in the nodes of the models and applies the overrides that found
 * no target before.
 */
#include "engine/assets/Blueprint.h"

#include "core/Errors.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Model.h"

#include <fmt/core.h>

namespace tarnwick::engine {

namespace {

Blueprint FromModelNode(const Model& model, int index) {
    const Model::Node& node = model.nodes[static_cast<std::size_t>(index)];
    Blueprint blueprint{node.name, true, node.position, node.rotation, node.scale};
    blueprint.modelNode = index;
    if (node.mesh >= 0) {
        blueprint.mesh = &model.meshes[static_cast<std::size_t>(node.mesh)];
        blueprint.components["MeshRenderer"] = core::Json::object();
    }
    for (const int child : node.children) {
        blueprint.children.push_back(FromModelNode(model, child));
    }
    return blueprint;
}

} // namespace

// Searches breadth first below this object, never the object itself. The first name may lie at any
// depth, and the rest is searched below it: "Arm/Hand" also finds a Hand two levels under an Arm,
// and an Arm without one does not end the search. The pointer leads into a vector of children and
// is lost when that vector changes.
Blueprint* Blueprint::Find(std::string_view path) {
    const auto first = path.substr(0, path.find('/'));
    std::vector<Blueprint*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (Blueprint& child : queue[next]->children) {
            Blueprint* match = child.name != first ? nullptr
                               : first == path     ? &child
                                                   : child.Find(path.substr(first.size() + 1));
            if (match != nullptr) {
                return match;
            }
            queue.push_back(&child);
        }
    }
    return nullptr;
}

Blueprint BlueprintReader::Read(const std::string& path) {
    // A read that threw leaves its paths here, and the next would take them for templates that
    // contain themselves.
    openFiles.clear();
    Blueprint blueprint = Composed(path);
    AddModels(blueprint, path);
    return blueprint;
}

const Blueprint& BlueprintReader::Composed(const std::string& path) {
    if (const auto found = composed.find(path); found != composed.end()) {
        return found->second;
    }
    // A path stays listed while its file is being composed, so meeting it again means a cycle,
    // such as A using B and B using A.
    if (std::ranges::find(openFiles, path) != openFiles.end()) {
        throw core::DataError(path + ": the template contains itself");
    }
    openFiles.push_back(path);
    const auto document = core::JsonDocument::Parse(assets.ReadFile(path), path);
    auto blueprint = Compose(document.Root(), path, "");
    // A name inherited from a template does not count: without its own,
    // "templates/actors/Slime.json" is called "Slime".
    if (!document.Root().contains("name")) {
        blueprint.name = std::filesystem::path(path).stem().string();
    }
    openFiles.pop_back();
    return composed.emplace(path, std::move(blueprint)).first->second;
}

Blueprint BlueprintReader::Compose(const core::Json& json, const std::string& file, const std::string& where) {
    const core::ReadContext context(file, core::ReadContext::Mode::STRICT);
    const core::JsonReader reader(json, context, where);
    Blueprint blueprint;
    auto own = json;
    if (reader.Has("template")) {
        TemplateAddress address;
        core::Codec<TemplateAddress>::Read(reader.Member("template"), address);
        blueprint = Composed(AssetLibrary::PathOf(address));
        own.erase("template");
    }
    Patch(blueprint, own, file, where);
    return blueprint;
}

void BlueprintReader::Patch(Blueprint& target, const core::Json& json, const std::string& file,
                            const std::string& where) {
    const core::ReadContext context(file, core::ReadContext::Mode::STRICT);
    const core::JsonReader reader(json, context, where);
    const auto below = where.empty() ? where : where + ".";

    core::FieldTable fields(reader);
    // Stays empty when the JSON gives no rotation, so that the one from the template holds.
    std::optional<Vec3> euler;
    fields("name", target.name)("active", target.active)("model", target.modelName);
    fields("position", target.position)("rotation", euler)("scale", target.scale);
    if (euler) {
        target.rotation = FromEuler(*euler);
    }
    if (fields.Take("components") && !reader.Member("components").Keys().empty()) {
        // Merges by member: {"a": 1} patched with {"b": 2} keeps both, a null removes a member,
        // and an array is replaced whole.
        target.components.merge_patch(json["components"]);
    }
    if (fields.Take("overrides")) {
        for (const auto name : reader.Member("overrides").Keys()) {
            const auto& patch = json["overrides"][std::string(name)];
            if (Blueprint* found = target.Find(name)) {
                Patch(*found, patch, file, fmt::format("{}overrides.{}", below, name));
            } else {
                target.lateOverrides.push_back({std::string(name), patch, file});
            }
        }
    }
    const std::size_t children = fields.Take("children") ? reader.Member("children").Size() : 0;
    for (std::size_t index = 0; index < children; ++index) {
        target.children.push_back(Compose(json["children"][index], file, fmt::format("{}children[{}]", below, index)));
    }
    fields.Finish();
}

void BlueprintReader::AddModels(Blueprint& blueprint, const std::string& file) {
    if (const auto name = std::exchange(blueprint.modelName, {}); !name.empty()) {
        // Only a late override can name another model for an object that has one. The nodes of the
        // old model are the first children, one for each root, and make way.
        if (blueprint.model != nullptr) {
            const auto first = blueprint.children.begin();
            blueprint.children.erase(first, first + std::ssize(blueprint.model->roots));
        }
        try {
            blueprint.model = &assets.GetModel(name);
        } catch (const core::DataError& error) {
            throw core::DataError(fmt::format("{}: {}.model: {}", file, blueprint.name, error.what()));
        }
        // Puts the roots in order before the object's own children, where the removal above
        // expects them.
        auto place = blueprint.children.begin();
        for (const int root : blueprint.model->roots) {
            place = std::next(blueprint.children.insert(place, FromModelNode(*blueprint.model, root)));
        }
    }
    for (Blueprint& child : blueprint.children) {
        AddModels(child, file);
    }
    // Runs after the children, so that the overrides inside a template come first and those of the
    // file using it have the last word.
    for (const auto& late : std::exchange(blueprint.lateOverrides, {})) {
        const auto where = fmt::format("{}.overrides.{}", blueprint.name, late.target);
        Blueprint* found = blueprint.Find(late.target);
        if (found == nullptr) {
            throw core::DataError(fmt::format("{}: {}: there is no such object in {}", late.file, where, file));
        }
        Patch(*found, late.patch, late.file, where);
        // The patch may have brought a model or late overrides of its own. What was worked in
        // before is not repeated, since both are emptied when taken.
        AddModels(*found, file);
    }
}

} // namespace tarnwick::engine
