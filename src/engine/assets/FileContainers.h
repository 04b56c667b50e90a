#pragma once

#include "engine/math/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick::engine {

/// The longest side of a picture that the game loads. A phone's GPU may refuse a larger texture: 4096 pixels is the
/// size that all of them take.
constexpr int LARGEST_PICTURE_SIDE = 4096;

/// Why a file is not whole by its own container, from the lengths and marks that it carries and without decoding it:
/// a PNG's chunks up to the last, an Ogg's pages up to the last of each stream, a glTF's lengths, a font's tables.
/// The kind comes from the path's ending; a picture larger than LARGEST_PICTURE_SIDE is a fault too. Empty when the
/// file is whole, or of another kind.
std::string ContainerFault(std::string_view path, std::string_view bytes);
/// Whether ContainerFault knows the kind of that file.
bool HasContainer(std::string_view path);

/// The width and height in a PNG's header; nothing when it has none.
std::optional<glm::ivec2> PngSize(std::string_view bytes);

} // namespace tarnwick::engine
