#pragma once

#include "core/FilePart.h"
#include "engine/math/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick::engine {

/// The longest side of a picture that the game loads. A phone's GPU may refuse a larger texture: 4096 pixels is the
/// size that all of them take.
constexpr int LARGEST_PICTURE_SIDE = 4096;

/// Why a file is not whole by its own container, from its size and the lengths and marks in its headers, reading
/// only those and decoding nothing: a PNG's chunk headers up to IEND, an Ogg's first pages and the last page of each
/// stream, a glTF's header and chunk lengths, a font's table directory. The kind comes from the path's ending; a
/// picture larger than LARGEST_PICTURE_SIDE is a fault too. Empty when the file is whole, or of another kind; then a
/// picture's width and height go to `pictureSize`, when given. Throws the file's DataError when it cannot be read.
std::string ContainerFault(std::string_view path, const core::FilePart& file, glm::ivec2* pictureSize = nullptr);
/// Whether ContainerFault knows the kind of that file.
bool HasContainer(std::string_view path);

} // namespace tarnwick::engine
