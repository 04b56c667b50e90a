#pragma once

#include "core/DraftWriter.h"

namespace tarnwick::vyk {

/// Changes the save's files so that a kill or a full disk never leaves half of one.
class FileWriter : public core::DraftWriter {
public:
    /// How many files set aside are kept; the oldest go first.
    static constexpr int REJECTED_KEPT = 3;

    /// Renames the file to "rejected-<number>-<name>", numbered after the newest one there, and removes all but the
    /// newest REJECTED_KEPT of them. Throws when it cannot rename the file.
    void SetAside(const std::filesystem::path& path);

    /// Writes the bytes beside the file as "kept-<number>-<name>", numbered after the newest one there, and never over
    /// anything. Throws when they cannot be written.
    void KeepCopy(const std::filesystem::path& path, std::string_view bytes);
};

} // namespace tarnwick::vyk
