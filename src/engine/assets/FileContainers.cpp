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
constexpr std::size_t PNG_HEADER_LENGTH = 13;

std::string PngFault(std::string_view bytes) {
    const auto size = PngSize(bytes);
    if (!size) {
        return "it is not a PNG file";
    }
    if (size->x <= 0 || size->y <= 0 || size->x > LARGEST_PICTURE_SIDE || size->y > LARGEST_PICTURE_SIDE) {
        return fmt::format("the picture is {}x{} pixels: a side must be 1 to {}", size->x, size->y,
                           LARGEST_PICTURE_SIDE);
    }
    bool hasPixels = false;
    for (std::size_t at = PNG_SIGNATURE.size(); at + PNG_CHUNK_FRAME <= bytes.size();) {
        const std::size_t length = BigEndian(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (length > bytes.size() - at - PNG_CHUNK_FRAME) {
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

std::string OggFault(std::string_view bytes) {
    if (bytes.empty()) {
        return "it is empty";
    }
    std::set<std::uint32_t> open;
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < OGG_PAGE_HEADER || bytes.substr(at, OGG_CAPTURE.size()) != OGG_CAPTURE) {
            return fmt::format("it is not an Ogg file from byte {} on", at);
        }
        const auto flags = static_cast<unsigned char>(bytes[at + 5]);
        const std::uint32_t stream = LittleEndian(bytes, at + 14);
        const std::size_t segments = static_cast<unsigned char>(bytes[at + 26]);
        if (bytes.size() - at - OGG_PAGE_HEADER < segments) {
            return fmt::format("it is cut: its page at byte {} runs past its end", at);
        }
        std::size_t length = OGG_PAGE_HEADER + segments;
        for (std::size_t segment = 0; segment < segments; ++segment) {
            length += static_cast<unsigned char>(bytes[at + OGG_PAGE_HEADER + segment]);
        }
        if (length > bytes.size() - at) {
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

std::string GlbFault(std::string_view bytes) {
    if (bytes.size() < GLB_HEADER || LittleEndian(bytes, 0) != GLB_MAGIC || LittleEndian(bytes, 4) != 2) {
        return "it is not a binary glTF 2 file";
    }
    if (const std::size_t told = LittleEndian(bytes, 8); told != bytes.size()) {
        return fmt::format("it is cut or padded: it says it has {} bytes, and has {}", told, bytes.size());
    }
    std::vector<std::uint32_t> chunks;
    for (std::size_t at = GLB_HEADER; at < bytes.size();) {
        if (bytes.size() - at < GLB_CHUNK_HEADER || LittleEndian(bytes, at) > bytes.size() - at - GLB_CHUNK_HEADER) {
            return fmt::format("it is cut: its chunk at byte {} runs past its end", at);
        }
        chunks.push_back(LittleEndian(bytes, at + 4));
        at += GLB_CHUNK_HEADER + LittleEndian(bytes, at);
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

std::string FontFault(std::string_view bytes) {
    if (bytes.size() < FONT_HEADER || (BigEndian(bytes, 0) != TRUE_TYPE && BigEndian(bytes, 0) != OPEN_TYPE)) {
        return "it is not a TrueType or OpenType font";
    }
    const std::size_t tables = BigEndian(bytes, 4, 2);
    if (bytes.size() < FONT_HEADER + tables * FONT_TABLE_RECORD) {
        return "it is cut: its table directory runs past its end";
    }
    std::set<std::string_view> present;
    for (std::size_t table = 0; table < tables; ++table) {
        const std::size_t record = FONT_HEADER + table * FONT_TABLE_RECORD;
        const std::string_view tag = bytes.substr(record, 4);
        const std::size_t offset = BigEndian(bytes, record + 8);
        const std::size_t length = BigEndian(bytes, record + 12);
        if (offset > bytes.size() || length > bytes.size() - offset) {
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

using ContainerCheck = std::string (*)(std::string_view);

ContainerCheck CheckOf(std::string_view path) {
    static const std::map<std::string_view, ContainerCheck> CHECKS{
        {".png", PngFault}, {".ogg", OggFault}, {".ogv", OggFault}, {".glb", GlbFault}, {".ttf", FontFault}};
    const auto dot = path.rfind('.');
    const auto found = dot == std::string_view::npos ? CHECKS.end() : CHECKS.find(path.substr(dot));
    return found == CHECKS.end() ? nullptr : found->second;
}

} // namespace

std::string ContainerFault(std::string_view path, std::string_view bytes) {
    const ContainerCheck check = CheckOf(path);
    return check == nullptr ? "" : check(bytes);
}

bool HasContainer(std::string_view path) {
    return CheckOf(path) != nullptr;
}

std::optional<glm::ivec2> PngSize(std::string_view bytes) {
    if (bytes.size() < PNG_SIGNATURE.size() + PNG_CHUNK_FRAME + PNG_HEADER_LENGTH ||
        !bytes.starts_with(PNG_SIGNATURE) || BigEndian(bytes, PNG_SIGNATURE.size()) != PNG_HEADER_LENGTH ||
        bytes.substr(PNG_SIGNATURE.size() + 4, 4) != "IHDR") {
        return std::nullopt;
    }
    const std::size_t header = PNG_SIGNATURE.size() + 8;
    // Read as signed, a side above 2^31 is negative, and so out of bounds too.
    return glm::ivec2(static_cast<std::int32_t>(BigEndian(bytes, header)),
                      static_cast<std::int32_t>(BigEndian(bytes, header + 4)));
}

} // namespace tarnwick::engine
