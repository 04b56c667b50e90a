/*
 * Builds a tiny binary glTF file in memory and reads it with Model::FromGlb. DOCUMENT is the JSON
 * part and Glb adds the numbers its accessors point into, so the offsets in one must match the
 * order of values in the other. One test checks the converted model; the other damages the JSON or
 * cuts the file short and expects an error that names the file.
 */
#include "engine/assets/Model.h"

#include "core/Errors.h"

#include <gmock/gmock.h>

namespace tarnwick::engine {
namespace {

/// One triangle that faces +z, on a child node that a clip turns about y.
const std::string DOCUMENT = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
  "nodes": [{"name": "Root", "children": [1]}, {"name": "Leaf", "mesh": 0, "translation": [1, 2, 3]}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "COLOR_0": 1}, "indices": 2}]}],
  "animations": [{"name": "Turn", "samplers": [{"input": 3, "output": 4}],
                  "channels": [{"sampler": 0, "target": {"node": 1, "path": "rotation"}}]}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
                {"bufferView": 1, "componentType": 5123, "type": "VEC4", "count": 3, "normalized": true},
                {"bufferView": 1, "byteOffset": 24, "componentType": 5123, "type": "SCALAR", "count": 3},
                {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "type": "SCALAR", "count": 1},
                {"bufferView": 0, "byteOffset": 40, "componentType": 5126, "type": "VEC4", "count": 1}],
  "bufferViews": [{"buffer": 0, "byteLength": 56}, {"buffer": 0, "byteOffset": 56, "byteLength": 32}],
  "buffers": [{"byteLength": 88}]})";

template <class T> std::string Bytes(std::initializer_list<T> values) {
    return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T)};
}

std::string Glb(std::string document) {
    // The length of a GLB chunk is a multiple of four, and JSON is padded with spaces: 5 bytes
    // become 8.
    document.resize((document.size() + 3) / 4 * 4, ' ');
    // The floats take 56 bytes: three corners, the key's time at byte 36 and its rotation at 40.
    // The shorts take 32: three colours, then from byte 24 the indices 0, 1, 2 and a 3 that the
    // sound file never reads.
    const auto buffer = Bytes<float>({0, 0, 2, 1, 0, 2, 0, 1, 2, 0.5F, 0, 0.6F, 0, 0.8F}) +
                        Bytes<std::uint16_t>({65535, 0, 0, 65535, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3});
    const auto size = [](std::size_t count) { return Bytes({static_cast<std::uint32_t>(count)}); };
    const auto chunks = size(document.size()) + "JSON" + document + size(buffer.size()) + "BIN" + '\0' + buffer;
    return "glTF" + size(2) + size(12 + chunks.size()) + chunks;
}

void ExpectRefused(const std::string& bytes) {
    EXPECT_THAT([&] { Model::FromGlb(bytes, "models/a.glb"); },
                testing::ThrowsMessage<core::DataError>(testing::StartsWith("models/a.glb: ")));
}

TEST(Model, IsMirroredIntoTheGamesSpace) {
    const Model model = Model::FromGlb(Glb(DOCUMENT), "a");

    EXPECT_EQ(model.nodes.at(1).position, Vec3(1, 2, -3));
    const Mesh& mesh = model.meshes.at(0);
    const auto corner = [&](int index) { return mesh.positions.at(mesh.indices.at(index)); };
    // Negating z alone would leave this product at +z, since the corners share one z. The order of
    // the indices has to be reversed as well.
    EXPECT_EQ(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), -FORWARD);
    EXPECT_EQ(mesh.colors.at(0), Vec4(1, 0, 0, 1));
    EXPECT_EQ(mesh.bounds.center, Vec3(0.5F, 0.5F, -2));
    EXPECT_EQ(model.clips.at(0).length, 0.5F);
    // A mirror in z flips turns about x and y and keeps those about z, so 0.6 becomes -0.6.
    EXPECT_EQ(model.clips.at(0).channels.at(0).values.at(0), Vec4(0, -0.6F, 0, 0.8F));
}

TEST(Model, RefusesBrokenFiles) {
    // Some damage is subtle: at offset 26 the indices still fit their 32 bytes but read 1, 2, 3,
    // and there is no corner 3.
    const std::pair<std::string, std::string> damages[] = {
        {R"("children": [1])", R"("children": [0])"},
        {R"("children": [1])", R"("children": [7])"},
        {R"("mesh": 0)", R"("mesh": 1)"},
        {R"("POSITION": 0)", R"("POSITION": 9)"},
        {R"("indices": 2)", R"("indices": 9)"},
        {R"("VEC3", "count": 3)", R"("VEC3", "count": 30)"},
        {R"("byteOffset": 24)", R"("byteOffset": 26)"},
        {R"("byteLength": 32)", R"("byteLength": 320)"},
        {R"("node": 1)", R"("node": 2)"},
        {R"({"byteLength": 88})", R"({"byteLength": 88, "uri": "/dev/zero"})"},
    };
    for (const auto& [sound, broken] : damages) {
        SCOPED_TRACE(broken);
        // Glb works out padding and sizes again after the change, so the file is refused for the
        // damage itself and not for a wrong length.
        ExpectRefused(Glb(std::string(DOCUMENT).replace(DOCUMENT.find(sound), sound.size(), broken)));
    }
    const std::string whole = Glb(DOCUMENT);
    for (std::size_t length = 0; length < whole.size(); length += 13) {
        ExpectRefused(whole.substr(0, length));
    }
}

} // namespace
} // namespace tarnwick::engine
