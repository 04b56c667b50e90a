#pragma once

#include "core/Json.h"
#include "core/Names.h"

#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick::core {

/// How a type is read from JSON and, unless it is only ever authored, written. Specialise it for a new kind of value:
/// `static void Read(const JsonReader&, T&)` and `static void Write(const JsonWriter&, const T&)`.
template <class T> struct Codec;

template <class T>
concept Writable = requires(const JsonWriter& writer, const T& value) {
    Codec<T>::Write(writer, value);
};

/// Reads or writes the fields that a record, a data asset or a component lists, once, for both directions:
///
///     void Fields(core::FieldTable& fields) override {
///         Base::Fields(fields);
///         fields("height", height)("roomViews", roomViews);
///     }
///
/// A field that the JSON leaves out keeps its initial value.
class FieldTable {
public:
    explicit FieldTable(const JsonReader& source);
    explicit FieldTable(const JsonWriter& target);

    template <class T> FieldTable& operator()(std::string_view name, T& value) {
        if (reader) {
            if (Take(name)) {
                Codec<T>::Read(reader->Member(name), value);
            }
        } else if constexpr (Writable<T>) {
            Codec<T>::Write(writer->AddMember(name), value);
        } else {
            ThrowUnwritable(name);
        }
        return *this;
    }

    /// Like the call operator, but a read fails when the field is left out, in a save too.
    template <class T> FieldTable& Required(std::string_view name, T& value) {
        if (reader && reader->Member(name).IsNull()) {
            reader->Member(name).Fail("must not be null");
        }
        return (*this)(name, value);
    }

    /// Counts a key as known that the caller reads itself; true when it is there.
    bool Take(std::string_view name);

    /// Ends a read: a strict one fails on the first key that no field took.
    void Finish() const;

private:
    [[noreturn]] static void ThrowUnwritable(std::string_view name);

    const JsonReader* reader = nullptr;
    const JsonWriter* writer = nullptr;
    std::vector<std::string_view> untaken;
};

template <class T>
concept Record = requires(T record, FieldTable& fields) {
    record.Fields(fields);
};

template <Record T> struct Codec<T> {
    static void Read(const JsonReader& reader, T& record) {
        FieldTable fields(reader);
        record.Fields(fields);
        fields.Finish();
    }

    static void Write(const JsonWriter& writer, const T& record) {
        FieldTable fields(writer);
        const_cast<T&>(record).Fields(fields); // A writing table only reads the fields.
    }
};

template <> struct Codec<bool> {
    static void Read(const JsonReader& reader, bool& value) { value = reader.Bool(); }
    static void Write(const JsonWriter& writer, bool value) { writer.Bool(value); }
};

template <std::integral T> struct Codec<T> {
    static_assert(std::is_signed_v<T> || sizeof(T) < sizeof(std::int64_t));

    static void Read(const JsonReader& reader, T& value) {
        value = static_cast<T>(reader.Integer(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    static void Write(const JsonWriter& writer, T value) { writer.Integer(value); }
};

template <std::floating_point T> struct Codec<T> {
    static void Read(const JsonReader& reader, T& value) { value = static_cast<T>(reader.Number()); }
    static void Write(const JsonWriter& writer, T value) { writer.Number(value); }
};

template <> struct Codec<std::string> {
    static void Read(const JsonReader& reader, std::string& value) { value = reader.IsNull() ? "" : reader.String(); }
    static void Write(const JsonWriter& writer, const std::string& value) { writer.String(value); }
};

namespace detail {

int ReadEnum(const JsonReader& reader, const std::string_view* names, std::size_t count);

} // namespace detail

/// Editor data gives an enumeration by name; a save holds its value.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(const JsonReader& reader, T& value) {
        value = static_cast<T>(detail::ReadEnum(reader, ENUM_NAMES<T>.data(), ENUM_NAMES<T>.size()));
    }
    static void Write(const JsonWriter& writer, T value) { writer.Integer(static_cast<std::int64_t>(value)); }
};

template <class T> struct Codec<std::vector<T>> {
    static void Read(const JsonReader& reader, std::vector<T>& list) {
        list = std::vector<T>(reader.IsNull() ? 0 : reader.Size());
        for (std::size_t at = 0; at < list.size(); ++at) {
            Codec<T>::Read(reader.Element(at), list[at]);
        }
    }

    static void Write(const JsonWriter& writer, const std::vector<T>& list) requires Writable<T> {
        writer.BeginArray();
        for (const T& element : list) {
            Codec<T>::Write(writer.AddElement(), element);
        }
    }
};

/// An authored value that may be absent.
template <class T> struct Codec<std::optional<T>> {
    static void Read(const JsonReader& reader, std::optional<T>& value) {
        value.reset();
        if (!reader.IsNull()) {
            Codec<T>::Read(reader, value.emplace());
        }
    }
};

template <class T> std::string ToJsonText(const T& value, bool prettyPrint) {
    const JsonDocument document;
    Codec<T>::Write(JsonWriter(document.Root()), value);
    return document.ToText(prettyPrint);
}

/// Throws a DataError that names the context's source.
template <class T> T FromJsonText(std::string_view text, const ReadContext& context) {
    const auto document = JsonDocument::Parse(text, context.source);
    T value{};
    Codec<T>::Read(JsonReader(document.Root(), context), value);
    return value;
}

} // namespace tarnwick::core
