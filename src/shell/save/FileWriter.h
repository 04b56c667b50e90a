#pragma once

#include "core/DraftWriter.h"

namespace tarnwick::vyk {

/// Changes the save's files so that a kill or a full disk never leaves half of one.
class FileWriter : public core::DraftWriter {
public:
    /// Renames the file to "rejected-<number>-<name>", with the first number that is free. Throws when it cannot.
    void SetAside(const std::filesystem::path& path);
};

} // namespace tarnwick::vyk
