/*
 * Turns the bytes of a binary glTF file into a Model in the game's mirrored space, or throws a
 * DataError that names the source. FromGlb parses first, then reads the nodes, checks that they
 * form a tree, and reads the meshes and clips. Numbers in the file's buffers are read through
 * Elements, which checks its range once, when it is built. The lists keep the file's order,
 * because nodes, meshes and channels are referred to by index.
 */
#include "engine/assets/Model.h"

#include "core/Errors.h"

#include <fmt/core.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace tarnwick::engine {

namespace {

// glTF is right-handed. Negating z mirrors it into the game's space, which also reverses turns and windings.
constexpr Vec4 MIRROR_VECTOR{1, 1, -1, 1};
// In the order x, y, z, w. A turn about z keeps its sense in the mirror, while turns about x and y
// reverse: a quarter turn about y, (0, 0.71, 0, 0.71), becomes (0, -0.71, 0, 0.71).
constexpr Vec4 MIRROR_ROTATION{-1, -1, 1, 1};

void Expect(bool condition, const char* complaint) {
    if (!condition) {
        throw core::DataError(complaint);
    }
}

// The index is signed because the parser marks an absent reference with -1; negatives are refused
// before the cast would make them huge. The result refers into the list and lives no longer than
// it.
template <class T> const T& At(const std::vector<T>& list, int index, std::string_view what) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        throw core::DataError(fmt::format("there is no {} {}", what, index));
    }
    return list[index];
}

template <class T> double Load(const unsigned char* bytes, bool normalized) {
    T value;
    // Copied, since the bytes need not be aligned for T. A normalized integer is then divided by
    // its type's largest value: a byte of 51 gives 51 / 255 = 0.2.
    std::memcpy(&value, bytes, sizeof value);
    return normalized ? static_cast<double>(value) / std::numeric_limits<T>::max() : value;
}

/// The elements of an accessor, checked to lie inside the file.
class Elements {
public:
    Elements(const tinygltf::Model& file, int index) : accessor(At(file.accessors, index, "accessor")) {
        const auto& view = At(file.bufferViews, accessor.bufferView, "buffer view");
        const auto& buffer = At(file.buffers, view.buffer, "buffer").data;
        parts = tinygltf::GetNumComponentsInType(accessor.type);
        partSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        stride = accessor.ByteStride(view);
        // Four parts is the most that a Vec4 holds, so larger matrices are refused here.
        Expect(!accessor.sparse.isSparse && parts > 0 && parts <= 4 && partSize > 0 && stride > 0,
               "an accessor is of an unsupported kind");
        // Comparing the offset first keeps the subtraction from wrapping below zero.
        Expect(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset,
               "a buffer view leaves its buffer");
        // A count above zero keeps count - 1 from wrapping. The last element needs only its own
        // bytes, not a whole stride: three tightly packed elements of three floats take 2 * 12 + 3
        // * 4 = 36 bytes.
        Expect(accessor.count > 0 && accessor.count <= view.byteLength && accessor.byteOffset <= view.byteLength &&
                   accessor.byteOffset + (accessor.count - 1) * stride + parts * partSize <= view.byteLength,
               "an accessor is empty or leaves its buffer view");
        first = buffer.data() + view.byteOffset + accessor.byteOffset;
    }

    std::size_t Count() const { return accessor.count; }

    // Checks neither argument: `element` must be below Count() and `part` below `parts`. A double
    // holds each type read here exactly, 32-bit indices included.
    double Number(std::size_t element, int part = 0) const {
        const unsigned char* bytes = first + element * stride + part * partSize;
        switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return Load<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return Load<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return Load<std::uint32_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: {
            const double value = Load<float>(bytes, false);
            Expect(std::isfinite(value), "a number is not finite");
            return value;
        }
        default:
            throw core::DataError("an accessor has an unsupported component type");
        }
    }

    /// Parts that the element lacks are 1.
    Vec4 Vector(std::size_t element) const {
        Vec4 vector{1};
        for (int part = 0; part < parts; ++part) {
            vector[part] = static_cast<float>(Number(element, part));
        }
        return vector;
    }

private:
    // Refers into the parsed file, as `first` does, so an Elements must not outlive it.
    const tinygltf::Accessor& accessor;
    const unsigned char* first = nullptr;
    int parts = 0;
    int partSize = 0;
    int stride = 0;
};

// Nothing when the primitive lacks the attribute; one that is there but broken throws.
std::optional<Elements> Attribute(const tinygltf::Model& file, const tinygltf::Primitive& primitive, const char* name) {
    const auto found = primitive.attributes.find(name);
    return found == primitive.attributes.end() ? std::nullopt : std::optional(Elements(file, found->second));
}

std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& file, int accessor, std::size_t vertexCount) {
    std::vector<std::uint32_t> indices;
    // Without an accessor the vertices are taken in the order they are stored: six vertices give 0
    // to 5, two triangles.
    if (accessor < 0) {
        indices.resize(vertexCount);
        std::iota(indices.begin(), indices.end(), 0);
        return indices;
    }
    const Elements elements(file, accessor);
    indices.reserve(elements.Count());
    for (std::size_t element = 0; element < elements.Count(); ++element) {
        const double index = elements.Number(element);
        // Indices count from this primitive's own first vertex, so they are checked before
        // AppendPrimitive shifts them.
        Expect(index >= 0 && index < static_cast<double>(vertexCount), "a triangle names a missing vertex");
        indices.push_back(static_cast<std::uint32_t>(index));
    }
    return indices;
}

void AppendPrimitive(const tinygltf::Model& file, const tinygltf::Primitive& primitive, Mesh& mesh) {
    const auto positions = Attribute(file, primitive, "POSITION");
    const auto colors = Attribute(file, primitive, "COLOR_0");
    Expect(primitive.mode == TINYGLTF_MODE_TRIANGLES && positions, "a mesh is not made of triangles");
    Expect(!colors || colors->Count() == positions->Count(), "a mesh has not one colour for each vertex");

    // All primitives of a mesh share its lists, so indices are shifted by the vertices already
    // there. This must be taken before the loop appends more.
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    mesh.positions.reserve(base + positions->Count());
    mesh.colors.reserve(base + positions->Count());
    for (std::size_t vertex = 0; vertex < positions->Count(); ++vertex) {
        mesh.positions.emplace_back(positions->Vector(vertex) * MIRROR_VECTOR);
        // White fills in for missing colours, so that there are as many colours as positions even
        // when only some primitives have them.
        mesh.colors.push_back(colors ? colors->Vector(vertex) : Vec4(1));
    }

    const auto indices = ReadIndices(file, primitive.indices, positions->Count());
    Expect(indices.size() % 3 == 0, "a mesh ends in the middle of a triangle");
    mesh.indices.reserve(mesh.indices.size() + indices.size());
    for (std::size_t corner = 0; corner < indices.size(); corner += 3) {
        // The last two corners swap because the mirror reversed the winding: with a base of 4,
        // corners 0, 1, 2 become 4, 6, 5.
        mesh.indices.insert(mesh.indices.end(),
                            {base + indices[corner], base + indices[corner + 2], base + indices[corner + 1]});
    }
}

Mesh ReadMesh(const tinygltf::Model& file, const tinygltf::Mesh& source) {
    Expect(!source.primitives.empty(), "a mesh is empty");
    Mesh mesh;
    for (const auto& primitive : source.primitives) {
        AppendPrimitive(file, primitive, mesh);
    }
    // There is a first position, since at least one primitive was read and Elements refuses an
    // empty accessor.
    Vec3 low = mesh.positions.front();
    Vec3 high = low;
    for (const Vec3& position : mesh.positions) {
        low = glm::min(low, position);
        high = glm::max(high, position);
    }
    // The centre and then half the extent: x from -1 to 3 gives 1 and 2.
    mesh.bounds = {(low + high) * 0.5F, (high - low) * 0.5F};
    return mesh;
}

// Writes the parts over the start of the default and keeps the rest: a scale of 2, 3, 4 over
// Vec4(1) gives 2, 3, 4, 1. `length` must be at most 4, the room in the vector.
Vec4 VectorOr(const std::vector<double>& parts, std::size_t length, Vec4 vector) {
    Expect(parts.empty() || parts.size() == length, "a node's transform has the wrong number of parts");
    std::ranges::transform(parts, &vector.x, [](double part) { return static_cast<float>(part); });
    return vector;
}

Model::Node ReadNode(const tinygltf::Model& file, const tinygltf::Node& source) {
    Expect(source.matrix.empty(), "a node has a matrix in place of translation, rotation and scale");
    // A mesh of -1 means none. At is called only for its range check.
    if (source.mesh != -1) {
        At(file.meshes, source.mesh, "mesh");
    }
    const Vec4 turn = VectorOr(source.rotation, 4, {0, 0, 0, 1}) * MIRROR_ROTATION;
    // Quat takes w first, while glTF stores it last. A scale has no direction along its axis, so
    // it is not mirrored.
    return {.name = source.name,
            .position = VectorOr(source.translation, 3, Vec4(0)) * MIRROR_VECTOR,
            .rotation = glm::normalize(Quat(turn.w, turn.x, turn.y, turn.z)),
            .scale = VectorOr(source.scale, 3, Vec4(1)),
            .mesh = source.mesh,
            .children = source.children};
}

/// With one parent at most for each node and none for a root, no walk down from the roots can loop.
void CheckHierarchy(const Model& model) {
    // Counts how often each node is named, as a root or as a child. If nodes 0 and 1 both list
    // node 2, the second finds a count of 1 and throws. At also checks the child indices, which
    // ReadNode copies as they are. A node that nothing names passes.
    std::vector<int> mentions(model.nodes.size());
    const auto mention = [&](const std::vector<int>& nodes) {
        for (const int node : nodes) {
            Expect(At(mentions, node, "node") == 0, "the nodes do not form a tree");
            ++mentions[node];
        }
    };
    mention(model.roots);
    for (const auto& node : model.nodes) {
        mention(node.children);
    }
}

AnimationClip::Channel ReadChannel(const tinygltf::Model& file, const tinygltf::Animation& animation,
                                   const tinygltf::AnimationChannel& source) {
    const auto& sampler = At(animation.samplers, source.sampler, "sampler");
    At(file.nodes, source.target_node, "node");
    AnimationClip::Channel channel{.node = source.target_node, .stepped = sampler.interpolation == "STEP"};
    // A cubic spline stores three values for each key, which does not fit the one value for each
    // key read below.
    Expect(channel.stepped || sampler.interpolation == "LINEAR", "a clip is neither linear nor stepped");

    Vec4 mirror{1};
    if (source.target_path == "translation") {
        mirror = MIRROR_VECTOR;
    } else if (source.target_path == "rotation") {
        channel.property = AnimationClip::Property::ROTATION;
        mirror = MIRROR_ROTATION;
    } else {
        Expect(source.target_path == "scale", "a clip moves something other than a transform");
        channel.property = AnimationClip::Property::SCALE;
    }

    const Elements times(file, sampler.input);
    const Elements values(file, sampler.output);
    Expect(times.Count() == values.Count(), "a clip has not one value for each key");
    for (std::size_t key = 0; key < times.Count(); ++key) {
        channel.times.push_back(static_cast<float>(times.Number(key)));
        channel.values.push_back(values.Vector(key) * mirror);
    }
    // Equal times may follow each other. ReadClip relies on this order to take the last key as the
    // latest.
    Expect(std::ranges::is_sorted(channel.times), "a clip's keys are out of order");
    return channel;
}

AnimationClip ReadClip(const tinygltf::Model& file, const tinygltf::Animation& animation) {
    AnimationClip clip{.name = animation.name};
    for (const auto& channel : animation.channels) {
        clip.channels.push_back(ReadChannel(file, animation, channel));
        // Each channel has a last key, as Elements refuses an empty accessor. The channel that
        // ends last sets the length.
        clip.length = std::max(clip.length, clip.channels.back().times.back());
    }
    return clip;
}

tinygltf::Model Parse(std::string_view bytes) {
    tinygltf::TinyGLTF parser;
    // A model is self-contained: it may neither name other files nor make us decode pictures.
    parser.SetFsCallbacks({});
    // Reports success without looking at the picture, so an embedded one does not fail the load.
    parser.SetImageLoader([](auto...) { return true; }, nullptr);
    tinygltf::Model file;
    std::string error;
    std::string warning;
    if (!parser.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size()))) {
        // Keeps the first line of the error, or all of it when it has no line break.
        throw core::DataError("not a binary glTF file: " + error.substr(0, error.find('\n')));
    }
    return file;
}

} // namespace

Model Model::FromGlb(std::string_view bytes, std::string_view source) {
    try {
        const tinygltf::Model file = Parse(bytes);
        Model model;
        // A file that names no default scene has -1 here and gets scene 0; one without scenes
        // throws.
        model.roots = At(file.scenes, std::max(file.defaultScene, 0), "scene").nodes;
        for (const auto& node : file.nodes) {
            model.nodes.push_back(ReadNode(file, node));
        }
        CheckHierarchy(model);
        for (const auto& mesh : file.meshes) {
            model.meshes.push_back(ReadMesh(file, mesh));
        }
        for (const auto& animation : file.animations) {
            model.clips.push_back(ReadClip(file, animation));
        }
        return model;
    } catch (const std::exception& error) {
        // Puts the source before the complaint: with a source of "crate.glb", a bad reference
        // reads "crate.glb: there is no mesh 3". Standard library exceptions become DataErrors
        // here too.
        throw core::DataError(fmt::format("{}: {}", source, error.what()));
    }
}

} // namespace tarnwick::engine
