#pragma once

#include "engine/device/IVideoStream.h"

#include <memory>
#include <string_view>

namespace tarnwick::platform {

/// Decodes the pictures of an Ogg Theora file. Throws a DataError that names `source` when the bytes are none.
std::unique_ptr<engine::IVideoStream> OpenTheoraStream(std::string_view bytes, std::string_view source);

} // namespace tarnwick::platform
