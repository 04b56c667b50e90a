#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::core {

using Json = nlohmann::ordered_json;

class DataAsset;

/// What a read needs to know beyond the JSON itself. The engine derives from it to resolve references.
class ReadContext {
public:
    /// A strict read, as of editor data, refuses unknown fields and wants enumerations by name. A lax one, as of a
    /// save, skips unknown fields and also takes enumerations by value.
    enum class Mode { STRICT, LAX };

    ReadContext(std::string sourceName, Mode readMode) : source(std::move(sourceName)), mode(readMode) {}
    virtual ~ReadContext() = default;

    /// The data asset of that name, or null.
    virtual DataAsset* FindAsset(std::string_view /*name*/) const { return nullptr; }

    /// The file that errors name.
    std::string source;
    Mode mode;
};

/// A place in a JSON tree. Every mismatch throws a DataError that reads "file: path.to[2].field: what is wrong".
/// A reader must not outlive the reader that it was taken from.
class JsonReader {
public:
    /// `rootPath` is what errors call this place.
    JsonReader(const Json& json, const ReadContext& readContext, std::string_view rootPath = {});

    bool IsNull() const;
    bool IsString() const;
    bool IsNumber() const;
    bool IsArray() const;

    bool Bool() const;
    std::int64_t Integer(std::int64_t least, std::int64_t most) const;
    double Number() const;
    const std::string& String() const;

    /// The length of an array.
    std::size_t Size() const;
    JsonReader Element(std::size_t at) const;

    /// The keys of an object, in file order.
    std::vector<std::string_view> Keys() const;
    bool Has(std::string_view name) const;
    JsonReader Member(std::string_view name) const;

    const ReadContext& Context() const { return *context; }
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    static constexpr std::size_t NO_INDEX = ~std::size_t{0};

    JsonReader(const Json& json, const JsonReader& container, std::string_view name, std::size_t at);
    void Expect(bool holds, std::string_view expected) const;
    std::string Path() const;

    const Json* value;
    const ReadContext* context;
    const JsonReader* parent = nullptr;
    std::string_view key;
    std::size_t index = NO_INDEX;
};

/// Fills one place of a JSON tree. It is valid until a sibling of that place is added.
class JsonWriter {
public:
    explicit JsonWriter(Json& json) : value(&json) {}

    void Bool(bool flag) const;
    void Integer(std::int64_t number) const;
    void Number(double number) const;
    void String(std::string_view text) const;

    void BeginArray() const;
    JsonWriter AddElement() const;
    void BeginObject() const;
    JsonWriter AddMember(std::string_view name) const;

private:
    Json* value;
};

/// Owns a JSON tree, so that its users need not compile the JSON library.
class JsonDocument {
public:
    JsonDocument();

    /// Throws a DataError that names `source` for malformed text or a key that an object repeats.
    static JsonDocument Parse(std::string_view text, std::string_view source);
    /// Throws what Parse would, without building the tree. Gives each text that stands as a value to `onString`, when
    /// given.
    static void Check(std::string_view text, std::string_view source,
                      const std::function<void(const std::string&)>& onString = {});

    std::string ToText(bool prettyPrint) const;
    Json& Root() const { return *root; }

private:
    std::shared_ptr<Json> root;
};

} // namespace tarnwick::core
