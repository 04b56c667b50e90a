#pragma once

#include "core/Errors.h"

#include <cstdint>
#include <string>

namespace tarnwick::core {

/// A file to read in parts at given places, so that a look at its own headers costs only the bytes of the headers.
class FilePart {
public:
    virtual ~FilePart() = default;

    /// In bytes, as it was when the file was opened.
    virtual std::uintmax_t Size() const = 0;
    /// The `count` bytes from `offset` on, which must lie within Size(). Throws a DataError that says why, as a
    /// phrase, when the file gives fewer or cannot be read.
    virtual std::string ReadAt(std::uintmax_t offset, std::size_t count) const = 0;
};

/// Bytes in memory, read as a file.
class BytesPart final : public FilePart {
public:
    explicit BytesPart(std::string bytes) : bytes(std::move(bytes)) {}

    std::uintmax_t Size() const override { return bytes.size(); }
    std::string ReadAt(std::uintmax_t offset, std::size_t count) const override {
        if (offset > bytes.size() || count > bytes.size() - offset) {
            throw DataError("it has no bytes there");
        }
        return bytes.substr(offset, count);
    }

private:
    std::string bytes;
};

} // namespace tarnwick::core
