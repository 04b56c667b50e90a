#pragma once

#include "core/Errors.h"
#include "core/RegularFile.h"

#include <optional>

namespace tarnwick::vyk {

/// The bytes at the save's path are more than any save of this game, so they are none of its saves.
class OversizedSaveError : public core::FormatError {
public:
    using core::FormatError::FormatError;
};

/// Reads the save whole, and tells a file that is absent from one that is there but cannot be read: the first is a new
/// game, the second must be left alone. It never waits on a pipe or a device that stands in the file's place.
class FileReader : public core::RegularFileReader {
public:
    /// The whole campaign's largest save, at its end, holds 1,807 bytes of compact JSON: 2,434 once encrypted, and
    /// 6,389 as the indented JSON of a debug build. A save grows only with the areas, heroes and timers that the data
    /// fixes, so a file over a thousand times that is no save of this game, and is not read.
    static constexpr std::uintmax_t LARGEST_SAVE = 8 << 20;

    /// The bytes, or none when nothing is at the path. When something is there that cannot be read, it retries for a
    /// moment the faults that pass (an interrupted or busy call, an opening that found nothing where a second look
    /// finds the file, a read that ends before the file's size), then throws an UnreadableSaveError that names the path
    /// and the reason. A file larger than LARGEST_SAVE throws an OversizedSaveError, and none of it is read.
    std::optional<std::string> Read(const std::filesystem::path& path);

protected:
    /// Between two tries.
    virtual void Pause();
};

} // namespace tarnwick::vyk
