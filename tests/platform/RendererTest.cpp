/*
 * Draws small frames with real OpenGL into an offscreen window and compares single pixels with
 * values worked out by hand. Each test fills the shared frame with a view or with overlay quads,
 * and Pixel draws it anew before reading, so a change to the frame shows in the next check. Quads
 * point to their textures and meshes are drawn by pointer, so both must outlive the draws that use
 * them.
 */
#include "platform/gl/GlRenderer.h"
#include "support/FakeDevice.h"

#include <gmock/gmock.h>

#include <fstream>

namespace tarnwick::platform {
namespace {

using engine::Color;
using engine::Vec3;

// Allows each channel to be off by 2, for rounding, and does not look at alpha.
MATCHER_P3(IsRgb, red, green, blue, "") {
    *result_listener << "is " << +arg.r << ", " << +arg.g << ", " << +arg.b;
    return glm::all(glm::lessThanEqual(glm::abs(glm::ivec3(arg) - glm::ivec3(red, green, blue)), glm::ivec3(2)));
}

/// Draws 64x64 frames through real OpenGL. The view's world is clip space.
class Renderer : public testing::Test {
protected:
    Renderer() { frame.screenSize = {64, 64}; }

    /// The pixel that far from the bottom left corner.
    glm::u8vec4 Pixel(int x, int y) {
        // The snapshot counts its rows from the top, so y 0 is its row 63.
        renderer.Draw(frame);
        return renderer.Snapshot().At(x, 63 - y);
    }

    // The center and the half size are in pixels from the bottom left: {3, 3} with 3 covers 0 to 6
    // both ways.
    void AddQuad(const engine::QuadStyle& style, engine::Vec2 center, float halfSize, const Color& color = {}) {
        frame.overlay.Add(style, {center, 0}, engine::RIGHT * halfSize, engine::UP * halfSize, color);
    }

    // Takes the way through a real PNG: the picture is saved, read back and offered as an asset,
    // so the renderer has to load it by name. The returned texture has a file and a size but no
    // pixels.
    template <class Paint> engine::Texture Sprite(const std::string& name, Paint paint) {
        Picture picture({32, 32});
        // Runs row by row from the top, so index 33 is x 1, y 1.
        for (int index = 0; index < 32 * 32; ++index) {
            picture.pixels[index] = paint(index % 32, index / 32);
        }
        const std::string file = device.info.dataFolder + name;
        picture.SavePng(file);
        std::ifstream stream(file, std::ios::binary);
        device.extraAssets[name] = {std::istreambuf_iterator<char>(stream), {}};
        return {.file = name, .size = picture.size};
    }

    test::FakeDevice device;
    GlRenderer renderer{device, GlWindow::Kind::OFFSCREEN, {64, 64}};
    engine::DrawList frame;
};

TEST_F(Renderer, LightsFacesInLinearLightThenHazesThem) {
    // A triangle over the lower left half of the screen. Pixel (8, 8) lies inside, (60, 48) lies
    // outside, and the centre of (47, 16) is right on the slanted edge.
    engine::Mesh facingCamera{{{-1, -1, 0}, {-1, 1, 0}, {1, -1, 0}}, {3, {0.5F, 0.5F, 0.5F, 1}}, {0, 1, 2}};
    auto& view = frame.view.emplace();
    // The distance of 1000 is half of the haze range, so full haze mixes in half of its colour.
    view.position = {0, 0, -1000};
    view.atmosphere = {.sunColor = {1, 0, 0},
                       .sunStrength = 1,
                       .sunElevation = 60,
                       .sunAzimuth = 0,
                       .ambientSky = {0, 1, 0},
                       .ambientGround = {0, 0, 0},
                       .hazeColor = {0, 0, 1},
                       .hazeRange = {0, 2000},
                       .sky = {{1, 1, 1}, {0, 0, 0}}};
    auto& draw = view.meshes.emplace_back(engine::MeshDraw{&facingCamera});

    // Half the sun and half the sky on an albedo of a half: a linear quarter, which is 137 in sRGB.
    EXPECT_THAT(Pixel(8, 8), IsRgb(137, 137, 0));
    // The sky runs from black at the bottom to white at the top: 48.5 / 64 of 255 is 193.
    EXPECT_THAT(Pixel(60, 48), IsRgb(193, 193, 193)) << "the sky";
    EXPECT_THAT(Pixel(47, 16).b, testing::AllOf(testing::Gt(10), testing::Lt(55))) << "the edge is multisampled";

    view.atmosphere.hazeStrength = 1;
    // The linear quarter is halved to an eighth, 99 in sRGB, and half of the blue haze is 188.
    EXPECT_THAT(Pixel(8, 8), IsRgb(99, 99, 188));
    draw.hazed = false;
    draw.tint = {1, 0, 1};
    EXPECT_THAT(Pixel(8, 8), IsRgb(137, 0, 0));

    // Mirroring one axis reverses the order of the corners on the screen, which must not be taken
    // for a back face.
    draw.world[0][0] = -1;
    EXPECT_THAT(Pixel(56, 8), IsRgb(137, 0, 0)) << "a mirrored mesh keeps its front";
    // With a second axis mirrored the mesh is truly turned round, so the sky shows: 8.5 / 64 of
    // 255 is 34.
    draw.world[2][2] = -1;
    EXPECT_THAT(Pixel(56, 8), IsRgb(34, 34, 34)) << "the back is not drawn";

    draw = {.mesh = &facingCamera, .hazed = false};
    // An alpha of zero in a vertex colour makes the surface shine by itself, so a linear half
    // arrives as 188 without any light.
    facingCamera.colors.assign(3, {0.5F, 0.5F, 0.5F, 0});
    // The colours were changed in place, so the renderer has to drop what it holds of the mesh and
    // take it up again.
    renderer.ReleaseResources();
    view.effects.Add({}, {0, 0, 0.5F}, engine::RIGHT, engine::UP, {1, 0, 0});
    EXPECT_THAT(Pixel(8, 8), IsRgb(188, 188, 188)) << "self-lit, and in front of the effect";
    EXPECT_THAT(Pixel(60, 48), IsRgb(255, 0, 0));
    view.effects.Clear();
    view.effects.Add({.additive = true}, {0, 0, 0.5F}, engine::RIGHT, engine::UP, {0.2F, 0, 0});
    // Red gains 0.2 of 255, which is 51, on the sky's 193.
    EXPECT_THAT(Pixel(60, 48), IsRgb(244, 193, 193)) << "a glow adds to the sky behind it";
    // The label has a depth of 0.5, behind the mesh at 0, and still covers it.
    view.topLabels.Add({}, {0, 0, 0.5F}, engine::RIGHT, engine::UP, {0, 1, 0});
    EXPECT_THAT(Pixel(8, 8), IsRgb(0, 255, 0));
}

TEST_F(Renderer, ShrinksSpritesWithoutFringesAndKeepsThemSharpWhenTheyGrow) {
    // The odd columns are green but fully transparent, so any green in a result has leaked out of
    // invisible texels.
    const auto stripes = Sprite("stripes.png", [](int x, int /*y*/) {
        return x % 2 == 0 ? glm::u8vec4(255, 0, 0, 255) : glm::u8vec4(0, 255, 0, 0);
    });
    const auto blueOnTop =
        Sprite("blue.png", [](int /*x*/, int y) { return glm::u8vec4(0, 0, y < 16 ? 255 : 0, 255); });
    AddQuad({&stripes}, {3, 3}, 3);
    AddQuad({&blueOnTop}, {12, 4}, 4);

    // Some 32 columns shrink into 6 pixels: half of them cover, which gives half red and no green.
    EXPECT_THAT(Pixel(3, 3), IsRgb(128, 0, 0));
    EXPECT_THAT(Pixel(8, 7), IsRgb(0, 0, 255));
    // The bottom row stays black, so the blue of the top row does not wrap round to it.
    EXPECT_THAT(Pixel(8, 0), IsRgb(0, 0, 0));

    // Now 32 texels meet 32 pixels, from 32 to 64. Pixel 40 is column 8, red, and pixel 41 is
    // column 9, transparent, with no blur between them.
    AddQuad({&stripes}, {48, 48}, 16);
    EXPECT_THAT(Pixel(40, 40), IsRgb(255, 0, 0));
    EXPECT_THAT(Pixel(41, 40), IsRgb(0, 0, 0));
}

TEST_F(Renderer, BlendsClipsAndFollowsChangingPixels) {
    engine::Texture field{.size = {1, 1}, .format = engine::Texture::Format::DISTANCE_FIELD, .pixels = {255}};
    AddQuad({}, {32, 32}, 32, {0.4F, 0.4F, 0.4F});
    // The quad covers 0 to 16 but the clip ends at 8, so (4, 12) keeps the grey of 102.
    AddQuad({.clip = engine::Rect{{0, 0}, {8, 8}}}, {8, 8}, 8, {1, 0, 0, 0.5F});
    AddQuad({.additive = true}, {24, 8}, 8, {1, 0, 0, 0.5F});
    AddQuad({&field}, {40, 8}, 8);
    // The quad added last owns the last four vertices.
    for (auto& corner : std::span(frame.overlay.vertices).last(4)) {
        corner.edge = {0.5F, 10};
    }

    // Half of 102 is 51, and half of 255 on top makes the red 179.
    EXPECT_THAT(Pixel(4, 4), IsRgb(179, 51, 51));
    EXPECT_THAT(Pixel(4, 12), IsRgb(102, 102, 102));
    // Adding leaves the ground whole: 102 + 128 is 230.
    EXPECT_THAT(Pixel(24, 8), IsRgb(230, 102, 102));
    EXPECT_THAT(Pixel(40, 8), IsRgb(255, 255, 255));
    field.pixels = {0};
    // The quad still points to this texture; the mark tells the renderer that its pixels are new.
    field.MarkChanged();
    EXPECT_THAT(Pixel(40, 8), IsRgb(102, 102, 102));
}

TEST_F(Renderer, ReportsABrokenSpriteOnceAndDrawsOn) {
    device.extraAssets["broken.png"] = "not a picture";
    const engine::Texture broken{.file = "broken.png", .size = {8, 8}};
    AddQuad({}, {32, 32}, 32, {0, 1, 0});
    AddQuad({&broken}, {32, 32}, 32);

    EXPECT_THAT([&] { renderer.Draw(frame); },
                testing::ThrowsMessage<core::DataError>(testing::HasSubstr("broken.png")));
    // Draws the same frame again: this time nothing is thrown, and the broken quad leaves the
    // green visible.
    EXPECT_THAT(Pixel(32, 32), IsRgb(0, 255, 0));
    // A path below /dev/null cannot be created, as that is not a folder.
    EXPECT_THROW(renderer.Capture("/dev/null/shot.png"), core::Error);
}

TEST_F(Renderer, AScreenshotReplacesALinkInItsPlaceAndNeverWritesThroughIt) {
    AddQuad({}, {32, 32}, 32, {0, 1, 0});
    renderer.Draw(frame);
    const std::filesystem::path folder = device.info.dataFolder;
    std::ofstream(folder / "other") << "theirs";
    // One link leads to a file with content, the other to nothing, which a write through the link
    // would create.
    for (const char* target : {"other", "gone"}) {
        SCOPED_TRACE(target);
        const auto shot = folder / "shot.png";
        // Clears the shot of the round before, since a link cannot be made where something exists.
        std::filesystem::remove(shot);
        std::filesystem::create_symlink(folder / target, shot);
        renderer.Capture(shot);
        EXPECT_FALSE(std::filesystem::is_symlink(shot));
        EXPECT_EQ(std::filesystem::file_size(folder / "other"), 6);
        EXPECT_FALSE(std::filesystem::exists(folder / "gone"));
        std::ifstream stream(shot, std::ios::binary);
        const std::string png{std::istreambuf_iterator<char>(stream), {}};
        EXPECT_THAT(Picture::FromPng(png, "shot").At(32, 32), IsRgb(0, 255, 0));
    }
}

} // namespace
} // namespace tarnwick::platform
