#include "core/RegularFile.h"

#include "core/Errors.h"
#include "core/OpenFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace tarnwick::core {

namespace {

constexpr std::size_t READ_BUFFER_SIZE = 16384;

/// What stands in the file's place, when it is no regular file.
std::string WhatStandsThere(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "it is a folder, not a file";
    }
    if (S_ISFIFO(mode)) {
        return "it is a pipe, not a file";
    }
    if (S_ISSOCK(mode)) {
        return "it is a socket, not a file";
    }
    return "it is a device, not a file";
}

FileContents Unreadable(int error) {
    return {.outcome = FileContents::Outcome::UNREADABLE,
            .failure = std::generic_category().message(error),
            .error = error};
}

FileContents TooLarge(std::uintmax_t largest) {
    return {.outcome = FileContents::Outcome::TOO_LARGE, .failure = "it is larger than " + ByteCount(largest)};
}

/// The file ended before the size that the system gave for it: a disk that failed to give the rest, or a file that
/// is being cut. Either may pass.
FileContents CutShort(const FileContents& read, const struct stat& status) {
    return {.outcome = FileContents::Outcome::CUT_SHORT,
            .failure = fmt::format("only {} of its {} could be read", ByteCount(read.bytes.size()),
                                   ByteCount(static_cast<std::uintmax_t>(status.st_size))),
            .error = EIO};
}

/// The answer to an opening that failed. A link that leads nowhere is no absent file: the file may be on a disk that
/// is not there now. Nor is a file that a second look finds, whatever the opening said. A socket cannot be opened.
FileContents NotOpened(const std::filesystem::path& path, int error) {
    FileContents contents = Unreadable(error);
    std::error_code failure;
    const auto status = std::filesystem::symlink_status(path, failure);
    if (std::filesystem::is_symlink(status)) {
        contents.failure =
            fmt::format("it links to {}: {}", std::filesystem::read_symlink(path, failure).string(), contents.failure);
    } else if (error == ENOENT && status.type() == std::filesystem::file_type::not_found) {
        return {.outcome = FileContents::Outcome::ABSENT, .failure = contents.failure, .error = error};
    } else if (std::filesystem::is_socket(status)) {
        contents.failure = WhatStandsThere(S_IFSOCK);
    }
    return contents;
}

} // namespace

int RegularFileReader::OpenChecked(const std::filesystem::path& path, std::uintmax_t largest, FileContents& why,
                                   struct stat& status) {
    const int descriptor = Open(path);
    if (descriptor < 0) {
        why = NotOpened(path, errno);
        return -1;
    }
    if (Status(descriptor, status) != 0) {
        why = Unreadable(errno);
    } else if (!S_ISREG(status.st_mode)) {
        why = {.outcome = FileContents::Outcome::UNREADABLE, .failure = WhatStandsThere(status.st_mode)};
    } else if (status.st_size < 0 || static_cast<std::uintmax_t>(status.st_size) > largest) {
        why = TooLarge(largest);
    } else {
        return descriptor;
    }
    close(descriptor);
    return -1;
}

FileContents RegularFileReader::TryRead(const std::filesystem::path& path, std::uintmax_t largest) {
    FileContents contents;
    struct stat status {};
    const OpenFile file(OpenChecked(path, largest, contents, status));
    if (file.descriptor < 0) {
        return contents;
    }
    contents.bytes.reserve(static_cast<std::size_t>(status.st_size));
    std::array<char, READ_BUFFER_SIZE> buffer{};
    for (;;) {
        const long count = ReadSome(file.descriptor, buffer);
        if (count < 0) {
            return Unreadable(errno);
        }
        if (count == 0) {
            return contents.bytes.size() < static_cast<std::size_t>(status.st_size) ? CutShort(contents, status)
                                                                                    : contents;
        }
        // The file may have grown since its size was taken.
        if (contents.bytes.size() + static_cast<std::size_t>(count) > largest) {
            return TooLarge(largest);
        }
        contents.bytes.append(buffer.data(), static_cast<std::size_t>(count));
    }
}

OpenedFile RegularFileReader::TryOpen(const std::filesystem::path& path, std::uintmax_t largest) {
    OpenedFile opened;
    struct stat status {};
    if (const int descriptor = OpenChecked(path, largest, opened.why, status); descriptor >= 0) {
        opened.file = std::make_unique<RegularFilePart>(descriptor, static_cast<std::uintmax_t>(status.st_size));
    }
    return opened;
}

int RegularFileReader::Open(const std::filesystem::path& path) {
    // Without O_NONBLOCK, a pipe in the file's place would hold the program until something wrote into it.
    return open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

int RegularFileReader::Status(int file, struct stat& status) {
    return fstat(file, &status);
}

long RegularFileReader::ReadSome(int file, std::span<char> buffer) {
    return read(file, buffer.data(), buffer.size());
}

RegularFilePart::RegularFilePart(int descriptor, std::uintmax_t size) : descriptor(descriptor), size(size) {}

RegularFilePart::~RegularFilePart() {
    close(descriptor);
}

std::string RegularFilePart::ReadAt(std::uintmax_t offset, std::size_t count) const {
    std::string bytes(count, '\0');
    for (std::size_t done = 0; done < count;) {
        const long got = pread(descriptor, bytes.data() + done, count - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            throw DataError(std::generic_category().message(errno));
        }
        if (got == 0) {
            throw DataError(fmt::format("it shrank to {} while it was read", ByteCount(offset + done)));
        }
        done += static_cast<std::size_t>(got);
    }
    return bytes;
}

std::string ReadRegularFile(const std::filesystem::path& path, std::uintmax_t largest) {
    FileContents contents = RegularFileReader().TryRead(path, largest);
    if (contents.outcome != FileContents::Outcome::READ) {
        throw DataError(fmt::format("Cannot read {} ({})", path.string(), contents.failure));
    }
    return std::move(contents.bytes);
}

std::string ByteCount(std::uintmax_t bytes) {
    std::string digits = std::to_string(bytes);
    for (auto at = digits.size(); at > 3; at -= 3) {
        digits.insert(at - 3, ",");
    }
    return digits + " bytes";
}

} // namespace tarnwick::core
