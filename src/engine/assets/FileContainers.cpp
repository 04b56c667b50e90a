#include "engine/assets/FileContainers.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace tarnwick::engine {

namespace {

using namespace std::string_view_literals;

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t size = 4) {
    std::uint32_t value = 0;
    for (std::size_t index = 0; index < size; ++index) {
        value = value << 8U | static_cast<unsigned char>(bytes[at + index]);
    }
    return value;
}

std::uint32_t LittleEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t index = 4; index-- > 0;) {
        value = value << 8U | static_cast<unsigned char>(bytes[at + index]);
    }
    return value;
}

/// Serves reads that lie a few bytes apart, as headers do, from one read of the file, and keeps its beginning.
class ReadAhead final : public core::FilePart {
public:
    explicit ReadAhead(const core::FilePart& file) : file(file) {}

    std::uintmax_t Size() const override { return file.Size(); }
    std::string ReadAt(std::uintmax_t offset, std::size_t count) const override {
        if (offset > Size() || count > Size() - offset) {
            return file.ReadAt(offset, count);
        }
        for (const Block* block : {&first, &latest}) {
            if (offset >= block->start && offset - block->start + count <= block->bytes.size()) {
                return block->bytes.substr(offset - block->start, count);
            }
        }
        Block& block = offset == 0 ? first : latest;
        block = {offset, file.ReadAt(offset, std::min<std::uintmax_t>(std::max(count, AHEAD), Size() - offset))};
        return block.bytes.substr(0, count);
    }

private:
    /// More than a PNG's signature and header chunk with the next chunk's header, or a glTF's header with its first
    /// chunk's.
    static constexpr std::size_t AHEAD = 64;

    struct Block {
        std::uintmax_t start = 0;
        std::string bytes;
    };

    const core::FilePart& file;
    mutable Block first;
    mutable Block latest;
};

constexpr auto PNG_SIGNATURE = "\x89PNG\r\n\x1a\n"sv;
constexpr std::size_t PNG_CHUNK_FRAME = 12;
constexpr std::size_t PNG_CHUNK_HEADER = 8;
constexpr std::size_t PNG_HEADER_LENGTH = 13;

/// The width and height in a PNG's header; nothing when it has none.
std::optional<glm::ivec2> PngSize(const core::FilePart& file) {
    constexpr std::size_t HEADER_END = PNG_SIGNATURE.size() + PNG_CHUNK_FRAME + PNG_HEADER_LENGTH;
    const std::string bytes = file.Size() < HEADER_END ? "" : file.ReadAt(0, HEADER_END);
    if (bytes.empty() || !bytes.starts_with(PNG_SIGNATURE) ||
        BigEndian(bytes, PNG_SIGNATURE.size()) != PNG_HEADER_LENGTH ||
        std::string_view(bytes).substr(PNG_SIGNATURE.size() + 4, 4) != "IHDR") {
        return std::nullopt;
    }
    const std::size_t header = PNG_SIGNATURE.size() + 8;
    // Read as signed, a side above 2^31 is negative, and so out of bounds too.
    return glm::ivec2(static_cast<std::int32_t>(BigEndian(bytes, header)),
                      static_cast<std::int32_t>(BigEndian(bytes, header + 4)));
}

std::string PngFault(const core::FilePart& file) {
    const auto size = PngSize(file);
    if (!size) {
        return "it is not a PNG file";
    }
    if (size->x <= 0 || size->y <= 0 || size->x > LARGEST_PICTURE_SIDE || size->y > LARGEST_PICTURE_SIDE) {
        return fmt::format("the picture is {}x{} pixels: a side must be 1 to {}", size->x, size->y,
                           LARGEST_PICTURE_SIDE);
    }
    // Only the chunks' headers are read: their lengths lead from one to the next.
    bool hasPixels = false;
    const std::uintmax_t total = file.Size();
    for (std::uintmax_t at = PNG_SIGNATURE.size(); at + PNG_CHUNK_FRAME <= total;) {
        const std::string header = file.ReadAt(at, PNG_CHUNK_HEADER);
        const std::uintmax_t length = BigEndian(header, 0);
        const std::string_view type = std::string_view(header).substr(4, 4);
        if (length > total - at - PNG_CHUNK_FRAME) {
            return fmt::format("it is cut: its {} chunk at byte {} runs past its end", type, at);
        }
        hasPixels = hasPixels || type == "IDAT";
        if (type == "IEND") {
            return hasPixels ? "" : "it has no pixels";
        }
        at += PNG_CHUNK_FRAME + length;
    }
    return "it is cut: it does not end with an IEND chunk";
}

constexpr auto OGG_CAPTURE = "OggS"sv;
constexpr std::size_t OGG_PAGE_HEADER = 27;
constexpr std::size_t OGG_MOST_SEGMENTS = 255;
/// A page's header, its segment table and 255 segments of 255 bytes.
constexpr std::size_t OGG_LONGEST_PAGE = OGG_PAGE_HEADER + OGG_MOST_SEGMENTS * (1 + OGG_MOST_SEGMENTS);
/// The end of a file that is read first for its last pages, which are seldom longer.
constexpr std::size_t OGG_FIRST_TAIL = 4096;
constexpr unsigned OGG_BEGINS_STREAM = 2;
constexpr unsigned OGG_ENDS_STREAM = 4;

struct OggPage {
    unsigned flags = 0;
    std::uint32_t stream = 0;
    /// With its header; it may run past the bytes that hold the header.
    std::size_t length = 0;
};

/// The page that starts at `at`, when its capture, header and segment table are there.
std::optional<OggPage> OggPageAt(std::string_view bytes, std::size_t at) {
    if (bytes.size() - at < OGG_PAGE_HEADER || bytes.substr(at, OGG_CAPTURE.size()) != OGG_CAPTURE) {
        return std::nullopt;
    }
    const std::size_t segments = static_cast<unsigned char>(bytes[at + OGG_PAGE_HEADER - 1]);
    if (bytes.size() - at - OGG_PAGE_HEADER < segments) {
        return std::nullopt;
    }
    OggPage page{static_cast<unsigned char>(bytes[at + 5]), LittleEndian(bytes, at + 14), OGG_PAGE_HEADER + segments};
    for (std::size_t segment = 0; segment < segments; ++segment) {
        page.length += static_cast<unsigned char>(bytes[at + OGG_PAGE_HEADER + segment]);
    }
    return page;
}

/// The streams whose last page is among the pages that end `tail`, when some run back to back to its very end.
std::optional<std::set<std::uint32_t>> OggEndedStreams(std::string_view tail) {
    for (std::size_t first = tail.find(OGG_CAPTURE); first != std::string_view::npos;
         first = tail.find(OGG_CAPTURE, first + 1)) {
        std::set<std::uint32_t> ended;
        std::size_t at = first;
        for (auto page = OggPageAt(tail, at); page && page->length <= tail.size() - at; page = OggPageAt(tail, at)) {
            if ((page->flags & OGG_ENDS_STREAM) != 0) {
                ended.insert(page->stream);
            }
            at += page->length;
        }
        if (at == tail.size()) {
            return ended;
        }
    }
    return std::nullopt;
}

/// Why the end of a file, `tail` from byte `start` on, is no whole page.
std::string OggTailFault(std::string_view tail, std::uintmax_t start) {
    const std::size_t last = tail.rfind(OGG_CAPTURE);
    if (last == std::string_view::npos) {
        return fmt::format("it is not an Ogg file from byte {} on", start);
    }
    const auto page = OggPageAt(tail, last);
    if (!page || page->length > tail.size() - last) {
        return fmt::format("it is cut: its page at byte {} runs past its end", start + last);
    }
    return fmt::format("it is not an Ogg file from byte {} on", start + last + page->length);
}

/// Reads the pages' headers from the first on, which lead from one page to the next; past the first few, it reads the
/// end of the file instead, where each stream's last page must be, and more of the end only while one is not found.
std::string OggFault(const core::FilePart& file) {
    constexpr int PAGES_READ_IN_TURN = 16;
    const std::uintmax_t total = file.Size();
    if (total == 0) {
        return "it is empty";
    }
    std::set<std::uint32_t> open;
    std::uintmax_t at = 0;
    for (int pages = 0; at < total && pages < PAGES_READ_IN_TURN; ++pages) {
        const std::uintmax_t left = total - at;
        const std::string head = file.ReadAt(at, std::min<std::uintmax_t>(left, OGG_PAGE_HEADER));
        if (head.size() < OGG_PAGE_HEADER || !head.starts_with(OGG_CAPTURE)) {
            return fmt::format("it is not an Ogg file from byte {} on", at);
        }
        const std::size_t segments = static_cast<unsigned char>(head[OGG_PAGE_HEADER - 1]);
        const auto page =
            OggPageAt(head + file.ReadAt(at + head.size(), std::min<std::uintmax_t>(left - head.size(), segments)), 0);
        if (!page || page->length > left) {
            return fmt::format("it is cut: its page at byte {} runs past its end", at);
        }
        if ((page->flags & OGG_BEGINS_STREAM) != 0) {
            open.insert(page->stream);
        }
        if ((page->flags & OGG_ENDS_STREAM) != 0) {
            open.erase(page->stream);
        }
        at += page->length;
    }
    for (std::uintmax_t length = std::min<std::uintmax_t>(total - at, OGG_FIRST_TAIL); at < total;
         length = std::min<std::uintmax_t>(total, length * 4)) {
        const std::string tail = file.ReadAt(total - length, length);
        const auto ended = OggEndedStreams(tail);
        if (ended) {
            std::erase_if(open, [&](std::uint32_t stream) { return ended->contains(stream); });
            if (open.empty()) {
                return "";
            }
        }
        // Some page starts in the last OGG_LONGEST_PAGE bytes, so pages that do not run to the end there never do.
        if (!ended && (length == total || length >= OGG_LONGEST_PAGE)) {
            return OggTailFault(tail, total - length);
        }
        if (length == total) {
            break;
        }
    }
    return open.empty() ? "" : "it is cut: a stream has no last page";
}

constexpr std::uint32_t GLB_MAGIC = 0x46546C67;
constexpr std::uint32_t GLB_JSON = 0x4E4F534A;
constexpr std::uint32_t GLB_BINARY = 0x004E4942;
constexpr std::size_t GLB_HEADER = 12;
constexpr std::size_t GLB_CHUNK_HEADER = 8;

std::string GlbFault(const core::FilePart& file) {
    const std::uintmax_t total = file.Size();
    const std::string header = total < GLB_HEADER ? "" : file.ReadAt(0, GLB_HEADER);
    if (header.empty() || LittleEndian(header, 0) != GLB_MAGIC || LittleEndian(header, 4) != 2) {
        return "it is not a binary glTF 2 file";
    }
    if (const std::uintmax_t told = LittleEndian(header, 8); told != total) {
        return fmt::format("it is cut or padded: it says it has {} bytes, and has {}", told, total);
    }
    std::vector<std::uint32_t> chunks;
    for (std::uintmax_t at = GLB_HEADER; at < total;) {
        const std::string chunk = total - at < GLB_CHUNK_HEADER ? "" : file.ReadAt(at, GLB_CHUNK_HEADER);
        if (chunk.empty() || LittleEndian(chunk, 0) > total - at - GLB_CHUNK_HEADER) {
            return fmt::format("it is cut: its chunk at byte {} runs past its end", at);
        }
        chunks.push_back(LittleEndian(chunk, 4));
        at += GLB_CHUNK_HEADER + LittleEndian(chunk, 0);
    }
    if (chunks.empty() || chunks.front() != GLB_JSON || (chunks.size() > 1 && chunks[1] != GLB_BINARY)) {
        return "its chunks are not its description and then its data";
    }
    return "";
}

constexpr std::size_t FONT_HEADER = 12;
constexpr std::size_t FONT_TABLE_RECORD = 16;
constexpr std::uint32_t TRUE_TYPE = 0x00010000;
constexpr std::uint32_t OPEN_TYPE = 0x4F54544F;
constexpr std::array REQUIRED_FONT_TABLES{"cmap"sv, "head"sv, "hhea"sv, "hmtx"sv, "maxp"sv};

/// Reads the table directory, whose offsets and lengths must lie within the file.
std::string FontFault(const core::FilePart& file) {
    const std::uintmax_t total = file.Size();
    const std::string header = total < FONT_HEADER ? "" : file.ReadAt(0, FONT_HEADER);
    if (header.empty() || (BigEndian(header, 0) != TRUE_TYPE && BigEndian(header, 0) != OPEN_TYPE)) {
        return "it is not a TrueType or OpenType font";
    }
    const std::size_t tables = BigEndian(header, 4, 2);
    if (total < FONT_HEADER + tables * FONT_TABLE_RECORD) {
        return "it is cut: its table directory runs past its end";
    }
    const std::string directory = file.ReadAt(FONT_HEADER, tables * FONT_TABLE_RECORD);
    std::set<std::string_view> present;
    for (std::size_t table = 0; table < tables; ++table) {
        const std::size_t record = table * FONT_TABLE_RECORD;
        const std::string_view tag = std::string_view(directory).substr(record, 4);
        const std::uintmax_t offset = BigEndian(directory, record + 8);
        const std::uintmax_t length = BigEndian(directory, record + 12);
        if (offset > total || length > total - offset) {
            return fmt::format("it is cut: its {} table runs past its end", tag);
        }
        present.insert(tag);
    }
    for (const std::string_view tag : REQUIRED_FONT_TABLES) {
        if (!present.contains(tag)) {
            return fmt::format("it has no {} table", tag);
        }
    }
    if (!present.contains("glyf") && !present.contains("CFF ")) {
        return "it has no outlines";
    }
    return "";
}

using ContainerCheck = std::string (*)(const core::FilePart&);

ContainerCheck CheckOf(std::string_view path) {
    static const std::map<std::string_view, ContainerCheck> CHECKS{
        {".png", PngFault}, {".ogg", OggFault}, {".ogv", OggFault}, {".glb", GlbFault}, {".ttf", FontFault}};
    const auto dot = path.rfind('.');
    const auto found = dot == std::string_view::npos ? CHECKS.end() : CHECKS.find(path.substr(dot));
    return found == CHECKS.end() ? nullptr : found->second;
}

} // namespace

std::string ContainerFault(std::string_view path, const core::FilePart& file, glm::ivec2* pictureSize) {
    const ContainerCheck check = CheckOf(path);
    if (check == nullptr) {
        return "";
    }
    const ReadAhead headers(file);
    auto fault = check(headers);
    if (const auto size = fault.empty() && pictureSize != nullptr ? PngSize(headers) : std::nullopt) {
        *pictureSize = *size;
    }
    return fault;
}

bool HasContainer(std::string_view path) {
    return CheckOf(path) != nullptr;
}

} // namespace tarnwick::engine
