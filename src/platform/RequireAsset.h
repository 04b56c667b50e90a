#pragma once

#include "engine/device/Device.h"

namespace tarnwick::platform {

/// The bytes of an asset file; throws a DataError when it cannot be read.
inline std::string RequireAsset(const engine::Device& device, const std::string& path) {
    auto bytes = device.ReadAsset(path);
    if (!bytes) {
        throw core::DataError(path + ": the file is missing");
    }
    return std::move(*bytes);
}

} // namespace tarnwick::platform
