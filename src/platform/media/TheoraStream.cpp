/*
 * Decodes Theora video from an Ogg file in memory and writes the picture due at a given time into
 * an RGBA texture. TheoraPackets cuts the file into pages and those into packets; the constructor
 * of TheoraStream feeds the first three to the decoder as headers, and Advance takes the rest as
 * frames. Time only runs forward, as packets cannot be taken twice.
 */
#include "platform/media/TheoraStream.h"

#include "core/Errors.h"
#include "engine/render/Texture.h"

#include <fmt/core.h>
#include <theora/theoradec.h>

#include <algorithm>

namespace tarnwick::platform {

namespace {

/// Picks the packets of the Theora stream out of an Ogg file.
class TheoraPackets {
public:
    // Copies the whole file into libogg's buffer, so `bytes` need not outlive the constructor. If
    // libogg has no room for it, Next finds no packet.
    explicit TheoraPackets(std::string_view bytes) {
        ogg_sync_init(&pages);
        ogg_stream_init(&stream, -1);
        if (char* buffer = ogg_sync_buffer(&pages, std::ssize(bytes))) {
            std::ranges::copy(bytes, buffer);
            ogg_sync_wrote(&pages, std::ssize(bytes));
        }
    }
    TheoraPackets(const TheoraPackets&) = delete;
    TheoraPackets& operator=(const TheoraPackets&) = delete;
    ~TheoraPackets() {
        ogg_stream_clear(&stream);
        ogg_sync_clear(&pages);
    }

    /// The packet is valid until the next call.
    bool Next(ogg_packet& packet) {
        // Any result but 1 means that no packet is ready, because the page is used up or there is
        // a gap, so another page is fetched.
        while (ogg_stream_packetout(&stream, &packet) != 1) {
            ogg_page page;
            const int outcome = ogg_sync_pageout(&pages, &page);
            // Zero asks for more data, and as all of it is already in the buffer, this is the end.
            // A negative outcome only means that bytes were skipped to find a page, and the loop
            // goes on.
            if (outcome == 0) {
                return false;
            }
            if (outcome == 1) {
                Take(page);
            }
        }
        return true;
    }

private:
    void Take(ogg_page& page) {
        const std::string_view body(reinterpret_cast<const char*>(page.body), page.body_len);
        // The first page of a logical stream tells its codec. From a Theora one the serial number
        // is taken, by which the stream then recognises its pages.
        if (ogg_page_bos(&page) != 0 && body.starts_with("\x80theora")) {
            ogg_stream_reset_serialno(&stream, ogg_page_serialno(&page));
        }
        // This refuses the pages of other streams.
        ogg_stream_pagein(&stream, &page);
    }

    ogg_sync_state pages{};
    ogg_stream_state stream{};
};

/// BT.601 with the studio range, as Theora has it.
void WriteRgba(int luma, int blue, int red, std::uint8_t* pixel) {
    // Fixed point with 8 fractional bits: 298/256 stretches the luma range 16 to 235 over 0 to
    // 255, and 128 rounds. White, 235, gives 298 * 219 + 128 = 65390, and 65390 >> 8 is 255.
    // Strong colours can leave the range, hence the clamp.
    const int base = 298 * (luma - 16) + 128;
    const auto byte = [](int scaled) { return static_cast<std::uint8_t>(std::clamp(scaled >> 8, 0, 255)); };
    pixel[0] = byte(base + 409 * (red - 128));
    pixel[1] = byte(base - 100 * (blue - 128) - 208 * (red - 128));
    pixel[2] = byte(base + 516 * (blue - 128));
    pixel[3] = 255;
}

/// The decoder of one file.
class TheoraStream final : public engine::IVideoStream {
public:
    TheoraStream(std::string_view bytes, std::string_view source) : packets(bytes) {
        constexpr int HEADER_COUNT = 3;
        th_info_init(&info);
        th_comment comment;
        th_comment_init(&comment);
        th_setup_info* setup = nullptr;
        ogg_packet packet;
        int headers = 0;
        // The count is tested first, so that no fourth packet is taken: it would be the first
        // frame, and lost.
        while (headers < HEADER_COUNT && packets.Next(packet) &&
               th_decode_headerin(&info, &comment, &setup, &packet) > 0) {
            ++headers;
        }
        if (headers == HEADER_COUNT) {
            decoder.reset(th_decode_alloc(&info, setup));
        }
        // The decoder does not need the setup once it is allocated. Both are released before the
        // throw, which would skip them.
        th_setup_free(setup);
        th_comment_clear(&comment);
        if (!decoder) {
            throw core::DataError(fmt::format("{}: not an Ogg Theora file", source));
        }
    }

    // Decodes up to the frame that is due and converts just the last, because frames build on
    // earlier ones and none can be left out. At 25 frames a second, 0.1 seconds makes 2.5 due, so
    // frames 0, 1 and 2 are decoded. A time already passed changes nothing. At the end it returns
    // false, and the texture keeps the last picture.
    bool Advance(double seconds, engine::Texture& picture) override {
        const double dueFrame = seconds * info.fps_numerator / info.fps_denominator;
        bool changed = false;
        while (!ended && decodedFrames <= dueFrame) {
            ogg_packet packet;
            ended = !packets.Next(packet);
            if (!ended) {
                // Zero means a new picture. Repeated frames and broken packets give other results;
                // they still count below, so the timing holds.
                changed |= th_decode_packetin(decoder.get(), &packet, nullptr) == 0;
                ++decodedFrames;
            }
        }
        if (changed) {
            Convert(picture);
        }
        return !ended;
    }

private:
    void Convert(engine::Texture& picture) const {
        th_ycbcr_buffer planes;
        th_decode_ycbcr_out(decoder.get(), planes);
        // Chroma planes may have half the width, half the height, both or neither. With half the
        // width, columns 4 and 5 of the luma share column 2.
        const int chromaShiftX = planes[1].width < planes[0].width ? 1 : 0;
        const int chromaShiftY = planes[1].height < planes[0].height ? 1 : 0;
        // The offset is signed, as a stride may be negative.
        const auto row = [&](int plane, std::ptrdiff_t y) { return planes[plane].data + y * planes[plane].stride; };

        picture.format = engine::Texture::Format::RGBA;
        picture.size = {info.pic_width, info.pic_height};
        picture.pixels.resize(std::size_t{4} * info.pic_width * info.pic_height);
        std::uint8_t* pixel = picture.pixels.data();
        // The coded frame is a multiple of 16 in each direction, so 1080 rows are stored as 1088.
        // Only the visible part is copied.
        for (unsigned y = info.pic_y; y < info.pic_y + info.pic_height; ++y) {
            const unsigned char* luma = row(0, y);
            const unsigned char* blue = row(1, y >> chromaShiftY);
            const unsigned char* red = row(2, y >> chromaShiftY);
            for (unsigned x = info.pic_x; x < info.pic_x + info.pic_width; ++x, pixel += 4) {
                WriteRgba(luma[x], blue[x >> chromaShiftX], red[x >> chromaShiftX], pixel);
            }
        }
        picture.MarkChanged();
    }

    TheoraPackets packets;
    th_info info{};
    std::unique_ptr<th_dec_ctx, void (*)(th_dec_ctx*)> decoder{nullptr, th_decode_free};
    // Also the index of the next frame, counting from 0.
    int decodedFrames = 0;
    bool ended = false;
};

} // namespace

std::unique_ptr<engine::IVideoStream> OpenTheoraStream(std::string_view bytes, std::string_view source) {
    return std::make_unique<TheoraStream>(bytes, source);
}

} // namespace tarnwick::platform
