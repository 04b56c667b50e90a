#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tarnwick::code {

/// Throws a DataError when the file cannot be read.
std::string ReadTextFile(const std::filesystem::path& path);

/// Replaces the file whole, or throws a DataError and leaves it as it was.
void WriteTextFile(const std::filesystem::path& path, std::string_view text);

} // namespace tarnwick::code
