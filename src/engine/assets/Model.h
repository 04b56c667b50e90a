#pragma once

#include "engine/render/Mesh.h"

#include <string>

namespace tarnwick::engine {

/// The keyed movement of some of a model's nodes.
struct AnimationClip {
    enum class Property { POSITION, ROTATION, SCALE };

    struct Channel {
        int node = 0;
        Property property = Property::POSITION;
        bool stepped = false;
        std::vector<float> times;
        /// A vector, or a quaternion as x, y, z, w.
        std::vector<Vec4> values;
    };

    std::string name;
    float length = 0;
    std::vector<Channel> channels;
};

/// A glTF file, converted to the game's space.
struct Model {
    struct Node {
        std::string name;
        Vec3 position{0};
        Quat rotation = NO_ROTATION;
        Vec3 scale{1};
        /// An index into `meshes`, or -1.
        int mesh = -1;
        std::vector<int> children;
    };

    /// Throws a DataError that names `source`.
    static Model FromGlb(std::string_view bytes, std::string_view source);

    std::vector<Node> nodes;
    std::vector<int> roots;
    std::vector<Mesh> meshes;
    std::vector<AnimationClip> clips;
};

} // namespace tarnwick::engine
