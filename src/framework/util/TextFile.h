#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tarnwick::code {

/// The largest file that the tools read: a locale, its CSV, or a draft of assets. The largest of them that the game
/// ships, the Russian locale, holds 32 kB; a file two thousand times that is no text of ours.
constexpr std::uintmax_t LARGEST_TEXT_FILE = 64 << 20;

/// A regular file of at most LARGEST_TEXT_FILE bytes, read without waiting on a pipe. Throws a DataError that names the
/// file and the reason when it cannot be read.
std::string ReadTextFile(const std::filesystem::path& path);

/// Replaces the file whole through a draft made afresh beside it, or throws a DataError and leaves it as it was.
void WriteTextFile(const std::filesystem::path& path, std::string_view text);

} // namespace tarnwick::code
