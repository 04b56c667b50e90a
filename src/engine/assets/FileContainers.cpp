#include "engine/assets/FileContainers.h"

#include <fmt/core.h>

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

constexpr auto PNG_SIGNATURE = "\x89PNG\r\n\x1a\n"sv;
constexpr std::size_t PNG_CHUNK_FRAME = 12;
constexpr std::size_t PNG_CHUNK_HEADER = 8;
constexpr std::size_t PNG_HEADER_LENGTH = 13;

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
constexpr unsigned OGG_BEGINS_STREAM = 2;
constexpr unsigned OGG_ENDS_STREAM = 4;

/// Only the pages' headers and segment tables are read: their lengths lead from one page to the next.
std::string OggFault(const core::FilePart& file) {
    const std::uintmax_t total = file.Size();
    if (total == 0) {
        return "it is empty";
    }
    std::set<std::uint32_t> open;
    for (std::uintmax_t at = 0; at < total;) {
        const std::string header = total - at < OGG_PAGE_HEADER ? "" : file.ReadAt(at, OGG_PAGE_HEADER);
        if (header.empty() || !header.starts_with(OGG_CAPTURE)) {
            return fmt::format("it is not an Ogg file from byte {} on", at);
        }
        const auto flags = static_cast<unsigned char>(header[5]);
        const std::uint32_t stream = LittleEndian(header, 14);
        const std::size_t segments = static_cast<unsigned char>(header[OGG_PAGE_HEADER - 1]);
        if (total - at - OGG_PAGE_HEADER < segments) {
            return fmt::format("it is cut: its page at byte {} runs past its end", at);
        }
        std::uintmax_t length = OGG_PAGE_HEADER + segments;
        for (const char segment : file.ReadAt(at + OGG_PAGE_HEADER, segments)) {
            length += static_cast<unsigned char>(segment);
        }
        if (length > total - at) {
            return fmt::format("it is cut: its page at byte {} runs past its end", at);
        }
        if ((flags & OGG_BEGINS_STREAM) != 0) {
            open.insert(stream);
        }
        if ((flags & OGG_ENDS_STREAM) != 0) {
            open.erase(stream);
        }
        at += length;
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

std::string ContainerFault(std::string_view path, const core::FilePart& file) {
    const ContainerCheck check = CheckOf(path);
    return check == nullptr ? "" : check(file);
}

bool HasContainer(std::string_view path) {
    return CheckOf(path) != nullptr;
}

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

} // namespace tarnwick::engine
