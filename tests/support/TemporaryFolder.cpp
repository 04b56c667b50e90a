/*
 * Makes a uniquely named folder under the system's temporary directory, and deletes it with its
 * contents on destruction, where a failed removal goes unreported.
 */
#include "support/TemporaryFolder.h"

#include "core/Errors.h"

#include <cstdlib>

namespace tarnwick::test {

TemporaryFolder::TemporaryFolder() {
    auto pattern = (std::filesystem::temp_directory_path() / "quorvale-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw core::Error("Cannot create " + pattern);
    }
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace tarnwick::test
