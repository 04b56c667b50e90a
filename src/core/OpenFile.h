#pragma once

#include <unistd.h>

namespace tarnwick::core {

/// Closes a file descriptor, unless the opening failed.
struct OpenFile {
    explicit OpenFile(int opened) : descriptor(opened) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) {
            close(descriptor);
        }
    }

    const int descriptor;
};

} // namespace tarnwick::core
