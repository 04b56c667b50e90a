#pragma once

#include <sys/types.h>

#include <filesystem>

namespace tarnwick::core {

/// Opens a file that the game writes or appends to. A link in its place is never followed, even one that leads
/// nowhere, a pipe never holds the program, and only a regular file is kept open; `flags` add the access and the
/// creation wanted (O_WRONLY | O_APPEND | O_CREAT, or O_CREAT | O_EXCL for a file made afresh). Gives the descriptor,
/// or -1 with errno set: ELOOP for a link, EINVAL for anything else that is no regular file.
int OpenWritableFile(const std::filesystem::path& path, int flags, mode_t permissions);

} // namespace tarnwick::core
