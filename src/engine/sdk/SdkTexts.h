#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tarnwick::engine {

/// The engine system through which the SDKs' own screens speak the game's language. Left alone, it shows the keys.
struct SdkTexts {
    using Parameters = std::vector<std::string>;

    std::function<std::string(const std::string& key, const Parameters&)> Translate =
        [](const std::string& key, const Parameters& /*parameters*/) { return key; };
};

} // namespace tarnwick::engine
