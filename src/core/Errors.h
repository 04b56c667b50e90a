#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tarnwick::core {

/// The base of every error that the game throws.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An argument is out of range, or a key is taken or missing.
class ArgumentError : public Error {
public:
    using Error::Error;
};

/// The operation is not possible in the object's present state.
class InvalidOperationError : public Error {
public:
    using Error::Error;
};

/// Something absent or destroyed was followed.
class NullReferenceError : public Error {
public:
    using Error::Error;
};

/// An object is not of the type that its user needs.
class InvalidCastError : public Error {
public:
    using Error::Error;
};

/// A text or a format pattern is malformed.
class FormatError : public Error {
public:
    using Error::Error;
};

/// An asset or a save is missing or broken; the message is one line that says where.
class DataError : public Error {
public:
    using Error::Error;
};

/// A file could not be changed; the message is one line that names it and the reason.
class FileError : public Error {
public:
    FileError(const std::string& message, int number) : Error(message), Number(number) {}

    /// The system's error number, as errno gave it.
    int Number;
};

/// The operation is declared, but this kind of object does not offer it.
class NotImplementedError : public Error {
public:
    NotImplementedError() : Error("The operation is not implemented") {}
    using Error::Error;
};

/// Throws a NullReferenceError that names what is absent.
[[noreturn]] void ThrowAbsent(std::string_view what);

} // namespace tarnwick::core
