#include "shell/save/FileWriter.h"

#include <fmt/core.h>

#include <cerrno>

namespace tarnwick::vyk {

void FileWriter::SetAside(const std::filesystem::path& path) {
    for (int number = 1;; ++number) {
        const auto kept = path.parent_path() / fmt::format("rejected-{}-{}", number, path.filename().string());
        if (!std::filesystem::exists(std::filesystem::symlink_status(kept))) {
            Check(Rename(path, kept) == 0 || errno == ENOENT, "set aside", path);
            return;
        }
    }
}

} // namespace tarnwick::vyk
