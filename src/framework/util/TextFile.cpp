/*
 * Reads and replaces whole text files by way of the core file helpers, with a size limit on
 * reading.
 */
#include "framework/util/TextFile.h"

#include "core/DraftWriter.h"
#include "core/Errors.h"
#include "core/RegularFile.h"

namespace tarnwick::code {

std::string ReadTextFile(const std::filesystem::path& path) {
    return core::ReadRegularFile(path, LARGEST_TEXT_FILE);
}

void WriteTextFile(const std::filesystem::path& path, std::string_view text) {
    try {
        core::DraftWriter(S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH).Replace(path, text);
    } catch (const core::FileError& error) {
        // Callers get the DataError that the header promises, with the same words.
        throw core::DataError(error.what());
    }
}

} // namespace tarnwick::code
