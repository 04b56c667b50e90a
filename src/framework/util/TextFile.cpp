#include "framework/util/TextFile.h"

#include "core/Errors.h"

#include <fstream>
#include <iterator>

namespace tarnwick::code {

std::string ReadTextFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file || !std::filesystem::is_regular_file(path)) {
        throw core::DataError("Cannot read " + path.string());
    }
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteTextFile(const std::filesystem::path& path, std::string_view text) {
    const std::filesystem::path draft = path.string() + ".new";
    std::ofstream file(draft, std::ios::binary);
    file << text;
    file.close();

    std::error_code failure;
    if (file) {
        std::filesystem::rename(draft, path, failure);
    }
    if (!file || failure) {
        std::filesystem::remove(draft, failure);
        throw core::DataError("Cannot write " + path.string());
    }
}

} // namespace tarnwick::code
