/*
 * Plays real sound files through an OpenAL loopback device and decodes a real video, without
 * speakers or a window. The sound tests render samples on demand and judge playback by the
 * loudness they find, calling Update between the pieces as a game loop would. The video test steps
 * through the frames, and damaged files must fail with a DataError or end early.
 */
#include "engine/render/Texture.h"
#include "platform/RequireAsset.h"
#include "platform/media/OpenAlOutput.h"
#include "platform/media/TheoraStream.h"
#include "support/FakeDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <gtest/gtest.h>

namespace tarnwick::platform {
namespace {

const std::string SHORT_SOUND = "sounds/coins.ogg";
const std::string STREAMED_SOUND = "sounds/raid_complete.ogg";

/// Mixes into memory, as fast as the test asks for it.
class Sound : public testing::Test {
protected:
    static constexpr int RATE = 22050;
    // Pairs of a name and a value, closed by a zero: mono float samples at RATE.
    static constexpr std::array<ALCint, 7> FORMAT{
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, RATE, 0};

    /// Returns the highest level that was heard.
    float Listen(float seconds) {
        float peak = 0;
        // A fiftieth of a second, 441 samples, is rendered between two updates, so a streamed
        // sound can refill its queue in time.
        std::array<float, RATE / 50> samples{};
        for (int step = 0; step < static_cast<int>(seconds * 50); ++step) {
            alcRenderSamplesSOFT(loopback, samples.data(), samples.size());
            // Only the positive half of the wave counts, as the peak starts at zero.
            peak = std::max(peak, std::ranges::max(samples));
            output.Update();
        }
        return peak;
    }

    test::FakeDevice device;
    // Has to be declared before output, which is built on it.
    ALCdevice* loopback = alcLoopbackOpenDeviceSOFT(nullptr);
    OpenAlOutput output{device, loopback, FORMAT.data()};
};

TEST_F(Sound, PlaysAtItsGainAndPitchAndLoopsUntilItIsStopped) {
    for (const auto& path : {SHORT_SOUND, STREAMED_SOUND}) {
        SCOPED_TRACE(path);
        const float length = output.Length(path);

        const auto once = output.Play(path, {.gain = 0.5F});
        const float level = Listen(length * 0.9F);
        EXPECT_GT(level, 0.02F);
        EXPECT_TRUE(output.IsPlaying(once));
        // Makes 1.1 lengths in all, just past the end.
        Listen(length * 0.2F);
        EXPECT_FALSE(output.IsPlaying(once));

        const auto quick = output.Play(path, {.pitch = 2});
        // At double pitch the sound needs half its length, so 0.6 of it is enough.
        Listen(length * 0.6F);
        EXPECT_FALSE(output.IsPlaying(quick));

        const auto looped = output.Play(path, {.loop = true});
        Listen(length);
        // The options are given whole: without loop here, it would fall back to its default.
        output.Change(looped, {.gain = 0.25F, .loop = true});
        // One length passes unmeasured, so the louder part does not count in the next peak. A gain
        // of 0.25 is then half the 0.5 of the first run.
        Listen(length);
        EXPECT_NEAR(Listen(length), level / 2, level / 10);
        output.Stop(looped);
        Listen(0.1F);
        EXPECT_LT(Listen(0.1F), 0.001F);
    }
}

TEST_F(Sound, MusicGoesOnAfterAStallLongerThanItsQueue) {
    const auto music = output.Play("music/map.ogg", {.loop = true});
    // Three seconds are rendered in one go with no Update, so nothing refills the queue meanwhile.
    std::vector<float> stall(3 * RATE);
    alcRenderSamplesSOFT(loopback, stall.data(), 3 * RATE);

    EXPECT_TRUE(output.IsPlaying(music));
    EXPECT_GT(Listen(1), 0.02F);
}

TEST(SoundWithoutDevice, IsSilentButStillChecksItsFiles) {
    test::FakeDevice device;
    device.extraAssets["cut.ogg"] = RequireAsset(device, SHORT_SOUND).substr(0, 200);
    OpenAlOutput output(device, nullptr);

    // Without a device Play still reads the file, but what it returns never counts as playing.
    EXPECT_FALSE(output.IsPlaying(output.Play(STREAMED_SOUND, {})));
    output.SetPaused(true);
    output.Update();
    EXPECT_GT(output.Length(STREAMED_SOUND), 2);
    EXPECT_THROW(output.Play("cut.ogg", {}), core::DataError);
    EXPECT_THROW(output.Length("missing.ogg"), core::DataError);
}

TEST(Video, ShowsTheFrameThatIsDueUntilTheFileEnds) {
    const test::FakeDevice device;
    const std::string bytes = RequireAsset(device, "video/promo.ogv");
    const auto video = OpenTheoraStream(bytes, "promo");
    engine::Texture picture;

    ASSERT_TRUE(video->Advance(0, picture));
    const engine::Texture first = picture;
    EXPECT_EQ(std::ssize(first.pixels), 4 * first.size.x * first.size.y);
    video->Advance(0.01, picture);
    // A hundredth of a second later no new frame is due, so the picture is not touched.
    EXPECT_EQ(picture.revision, first.revision);
    EXPECT_TRUE(video->Advance(1, picture));
    EXPECT_FALSE(picture.pixels == first.pixels);

    // With 20,000 bytes the stream opens but runs out of frames; 100 bytes are too few to open it
    // at all.
    EXPECT_FALSE(OpenTheoraStream(bytes.substr(0, 20'000), "cut")->Advance(60, picture));
    EXPECT_THROW(OpenTheoraStream(bytes.substr(0, 100), "cut"), core::DataError);
    EXPECT_THROW(OpenTheoraStream(RequireAsset(device, SHORT_SOUND), "sound"), core::DataError);
}

} // namespace
} // namespace tarnwick::platform
