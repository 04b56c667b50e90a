/*
 * Turns a blueprint into a tree of objects in three passes. Populate creates the objects and
 * components and notes each component's unread fields, ReadFields then fills them in, and OnLoaded
 * runs last. The passes must not be merged: a field may name an object anywhere in the tree, and
 * OnLoaded may rely on the fields of other components. References and calls in the fields are
 * resolved from the component's own object, which travels in the ObjectContext. A failure throws,
 * and the unfinished tree is freed with its root.
 */
#include "engine/scene/SceneBuilder.h"

#include "engine/Engine.h"
#include "engine/assets/Blueprint.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelRoot.h"
#include "engine/scene/CallList.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace tarnwick::engine {

namespace {

/// Resolves the references in the fields of one object's components.
struct ObjectContext : core::ReadContext {
    ObjectContext(std::string file, SceneObject& owner) : ReadContext(std::move(file), Mode::STRICT), object(&owner) {}

    core::DataAsset* FindAsset(std::string_view name) const override { return Engine::Current().Data.Find(name); }

    SceneObject* object;
};

SceneObject& FindObject(const core::JsonReader& reader, std::string_view name) {
    // The search needs an object to start from, so a reference read under another kind of context
    // fails the read.
    const auto* context = dynamic_cast<const ObjectContext*>(&reader.Context());
    const auto found = context ? context->object->FindNearby(name) : nullptr;
    if (!found) {
        reader.Fail(fmt::format("there is no object \"{}\"", name));
    }
    return *found;
}

core::Action FindCall(const core::JsonReader& reader) {
    const std::string_view text = reader.String();
    const auto colon = text.rfind(':');
    const SceneObject& target = FindObject(reader, colon == std::string_view::npos ? "." : text.substr(0, colon));
    // For "Door:Open" the colon is at 4, giving the object "Door" and the operation "Open".
    // Without a colon, npos + 1 wraps to 0, so the whole text is the operation and "." stands for
    // the object itself.
    CallTable table(text.substr(colon + 1));
    for (const auto& component : target.Components()) {
        component->Calls(table);
        // The first component that offers the name wins, in the order in which the object holds
        // them.
        if (table.Found()) {
            return table.Found();
        }
    }
    reader.Fail(fmt::format("no component of {} offers \"{}\"", target.Name, text.substr(colon + 1)));
}

} // namespace

std::unique_ptr<SceneObject> SceneBuilder::Build(const std::string& path) {
    const Blueprint& blueprint = Engine::Current().Assets.GetBlueprint(path);
    auto root = std::make_unique<SceneObject>(blueprint.name);
    SceneBuilder builder(path);
    builder.Populate(*root, blueprint, nullptr);
    for (const Unread& unread : builder.components) {
        builder.ReadFields(unread);
    }
    for (const Unread& unread : builder.components) {
        try {
            unread.component->OnLoaded();
        } catch (const core::Error& error) {
            // Adds the file, object and component type, which the hook's own message need not
            // contain.
            throw core::DataError(
                fmt::format("{}: {}.{}: {}", path, unread.component->Object().Path(), *unread.type, error.what()));
        }
    }
    return root;
}

void SceneBuilder::Populate(SceneObject& object, const Blueprint& blueprint, ModelRoot* model) {
    // Set directly, not through SetActive: activity is worked out only when the finished tree
    // joins a scene or a parent.
    object.activeSelf = blueprint.active;
    object.SetLocalPosition(blueprint.position);
    object.SetLocalRotation(blueprint.rotation);
    object.SetLocalScale(blueprint.scale);

    for (const auto& [type, fields] : blueprint.components.get_ref<const core::Json::object_t&>()) {
        auto component = Engine::Current().GetTypes().components.Create(type);
        if (!component) {
            throw core::DataError(fmt::format("{}: {}.{}: unknown component", file, object.Path(), type));
        }
        // The noted type and fields point into the blueprint, so it has to stay in place until the
        // fields have been read.
        components.push_back({&object.Adopt(std::move(component)), &type, &fields});
    }
    if (blueprint.modelNode >= 0) {
        // A blueprint with a node number needs the ModelRoot of an enclosing object, because
        // `model` is used here without a check; Build starts with null.
        model->Nodes[static_cast<std::size_t>(blueprint.modelNode)] = &object;
    }
    if (const auto renderer = blueprint.mesh ? object.GetComponent<MeshRenderer>() : nullptr) {
        renderer->SharedMesh = blueprint.mesh;
    }
    ModelRoot* ownModel = nullptr;
    if (blueprint.model != nullptr) {
        // This component does not go into the list of unread ones, so it gets neither fields nor
        // an OnLoaded call.
        ownModel = static_cast<ModelRoot*>(&object.Adopt(std::make_unique<ModelRoot>(*blueprint.model)));
    }
    // The roots of its own model come first. The other children may be nodes of the model that it is a node of.
    const std::size_t ownRoots = ownModel != nullptr ? blueprint.model->roots.size() : 0;
    // With two model roots and three children, children 0 and 1 register with this object's own
    // model, and child 2 with the one passed in.
    for (std::size_t index = 0; index < blueprint.children.size(); ++index) {
        const Blueprint& child = blueprint.children[index];
        // The child is adopted before it is filled, so that an error inside it can report the full
        // path.
        Populate(object.AdoptChild(std::make_unique<SceneObject>(child.name), false), child,
                 index < ownRoots ? ownModel : model);
    }
}

void SceneBuilder::ReadFields(const Unread& unread) const {
    Component& component = *unread.component;
    const ObjectContext context(file, component.Object());
    const auto path = component.Object().Path() + "." + *unread.type;
    const core::JsonReader reader(*unread.fields, context, path);
    core::FieldTable fields(reader);
    // Written without a Refresh; the flag takes effect when the activity of the tree is refreshed.
    fields("enabled", component.enabled);
    component.Fields(fields);
    fields.Finish();
}

SceneObject* detail::ReadObjectReference(const core::JsonReader& reader) {
    return reader.IsNull() ? nullptr : &FindObject(reader, reader.String());
}

} // namespace tarnwick::engine

namespace tarnwick::core {

void Codec<Handle<engine::SceneObject>>::Read(const JsonReader& reader, Handle<engine::SceneObject>& reference) {
    reference = engine::detail::ReadObjectReference(reader);
}

void Codec<engine::CallList>::Read(const JsonReader& reader, engine::CallList& list) {
    // Reading replaces calls that were bound before, it does not add to them.
    list.calls.clear();
    for (std::size_t index = 0; index < reader.Size(); ++index) {
        list.calls.push_back(engine::FindCall(reader.Element(index)));
    }
}

} // namespace tarnwick::core
