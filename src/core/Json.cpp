/*
 * Parses, checks, reads and writes JSON over nlohmann's tree, and turns the library's parse errors
 * into DataErrors that name the source. Parse builds a tree while Check only follows the parser's
 * events, but both refuse deep nesting and repeated keys. A reader is a light view that points at
 * its value, at the shared context and at the reader it came from, so that a failure can spell out
 * the path from the root. Writers point into the tree as well and fill it in place, and ToText
 * prints the result.
 */
#include "core/Json.h"

#include "core/Errors.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <set>

namespace tarnwick::core {

namespace {

/// Nothing of ours nests nearly this deep, and copying a deeper tree could overflow the stack.
constexpr int DEEPEST_NESTING = 128;

DataError NestedTooDeeply(std::string_view source) {
    return DataError(fmt::format("{}: nested too deeply", source));
}

DataError RepeatedKey(std::string_view source, const std::string& key) {
    // Dumping the key quotes and escapes it, so a line break inside a key cannot split the
    // message.
    return DataError(fmt::format("{}: the key {} stands twice in one object", source, Json(key).dump()));
}

DataError Malformed(std::string_view source, const Json::exception& error) {
    // The library opens its messages with a tag such as "[json.exception.parse_error.101] "; only
    // the text behind it is kept.
    const std::string_view message = error.what();
    return DataError(fmt::format("{}: {}", source, message.substr(message.find("] ") + 2)));
}

/// Follows the parser's events as Parse's check does, and keeps nothing of the values.
class CheckingHandler : public nlohmann::json_sax<Json> {
public:
    CheckingHandler(std::string_view file, const std::function<void(const std::string&)>& onString)
        : source(file), onString(onString) {}

    bool null() override { return Value(); }
    bool boolean(bool /*value*/) override { return Value(); }
    bool number_integer(number_integer_t /*value*/) override { return Value(); }
    bool number_unsigned(number_unsigned_t /*value*/) override { return Value(); }
    bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return Value(); }
    bool string(string_t& value) override {
        if (onString) {
            onString(value);
        }
        return Value();
    }
    bool binary(binary_t& /*value*/) override { return Value(); }
    bool start_object(std::size_t /*elements*/) override {
        Open();
        openObjects.emplace_back();
        return true;
    }
    bool key(string_t& name) override {
        Value();
        if (!openObjects.back().insert(name).second) {
            throw RepeatedKey(source, name);
        }
        return true;
    }
    bool end_object() override {
        openObjects.pop_back();
        --depth;
        return true;
    }
    bool start_array(std::size_t /*elements*/) override {
        Open();
        return true;
    }
    bool end_array() override {
        --depth;
        return true;
    }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& error) override {
        throw Malformed(source, error);
    }

private:
    // Runs before a container is counted in depth, so a 129th nested container may still open at
    // depth 128, but the first key or value inside it stands at 129 and fails.
    bool Value() const {
        if (depth > DEEPEST_NESTING) {
            throw NestedTooDeeply(source);
        }
        return true;
    }
    void Open() {
        Value();
        ++depth;
    }

    std::string_view source;
    // Held by reference, so the function must outlive the handler. It may be empty, and it is
    // given text values, not keys.
    const std::function<void(const std::string&)>& onString;
    int depth = 0;
    // The keys seen so far in each open object, innermost last. Arrays add no entry, because a key
    // can only arrive while its own object is the innermost one.
    std::vector<std::set<std::string>> openObjects;
};

} // namespace

JsonReader::JsonReader(const Json& json, const ReadContext& readContext, std::string_view rootPath)
    : value(&json), context(&readContext), key(rootPath) {}

// Keeps the container's address for Path, so the container must outlive this reader; a chain of
// temporaries holds only until the end of its full expression.
JsonReader::JsonReader(const Json& json, const JsonReader& container, std::string_view name, std::size_t at)
    : value(&json), context(container.context), parent(&container), key(name), index(at) {}

bool JsonReader::IsNull() const {
    return value->is_null();
}

bool JsonReader::IsString() const {
    return value->is_string();
}

bool JsonReader::IsNumber() const {
    return value->is_number();
}

bool JsonReader::IsArray() const {
    return value->is_array();
}

bool JsonReader::Bool() const {
    Expect(value->is_boolean(), "true or false");
    return value->get<bool>();
}

std::int64_t JsonReader::Integer(std::int64_t least, std::int64_t most) const {
    Expect(value->is_number_integer(), "a whole number");
    const auto number = value->get<std::int64_t>();
    // An unsigned number beyond the signed range turns negative in the conversion:
    // 18446744073709551615 becomes -1 and could pass a range that allows -1. The message dumps the
    // original value instead.
    const bool wrapped = value->is_number_unsigned() && number < 0;
    if (wrapped || number < least || number > most) {
        Fail(fmt::format("{} is not between {} and {}", value->dump(), least, most));
    }
    return number;
}

double JsonReader::Number() const {
    Expect(value->is_number(), "a number");
    return value->get<double>();
}

const std::string& JsonReader::String() const {
    // The reference points into the tree, so it is good only while the document lives and the
    // value is unchanged.
    Expect(value->is_string(), "a text");
    return value->get_ref<const std::string&>();
}

std::size_t JsonReader::Size() const {
    Expect(value->is_array(), "a list");
    return value->size();
}

JsonReader JsonReader::Element(std::size_t at) const {
    if (at >= Size()) {
        // Size has already refused anything but a list. Element(2) of a list of two reports
        // "expected at least 3 elements".
        Fail(fmt::format("expected at least {} elements", at + 1));
    }
    return {(*value)[at], *this, {}, at};
}

std::vector<std::string_view> JsonReader::Keys() const {
    Expect(value->is_object(), "an object");
    // Views of the tree's own keys, not copies, so they must not outlast the document.
    std::vector<std::string_view> keys;
    for (const auto& member : value->get_ref<const Json::object_t&>()) {
        keys.emplace_back(member.first);
    }
    return keys;
}

bool JsonReader::Has(std::string_view name) const {
    Expect(value->is_object(), "an object");
    // A member whose value is null counts as there.
    return value->contains(name);
}

JsonReader JsonReader::Member(std::string_view name) const {
    if (!Has(name)) {
        Fail(fmt::format("the field \"{}\" is missing", name));
    }
    const auto member = value->find(name);
    // The child gets the key as the tree stores it, not the caller's `name`, whose text may be
    // gone sooner.
    return {*member, *this, member.key(), NO_INDEX};
}

void JsonReader::Fail(std::string_view problem) const {
    const auto path = Path();
    throw DataError(fmt::format("{}: {}{}{}", context->source, path, path.empty() ? "" : ": ", problem));
}

void JsonReader::Expect(bool holds, std::string_view expected) const {
    if (!holds) {
        Fail(fmt::format("expected {}, found {}", expected, value->type_name()));
    }
}

// Built from the root down by recursion, and only when something fails. Under a root with an empty
// path, the member "items", its element 2 and that element's member "name" give "items",
// "items[2]" and "items[2].name".
std::string JsonReader::Path() const {
    const auto above = parent ? parent->Path() : std::string();
    if (index != NO_INDEX) {
        return fmt::format("{}[{}]", above, index);
    }
    return fmt::format("{}{}{}", above, above.empty() ? "" : ".", key);
}

void JsonWriter::Bool(bool flag) const {
    *value = flag;
}

void JsonWriter::Integer(std::int64_t number) const {
    *value = number;
}

void JsonWriter::Number(double number) const {
    *value = number;
}

void JsonWriter::String(std::string_view text) const {
    *value = text;
}

void JsonWriter::BeginArray() const {
    *value = Json::array();
}

JsonWriter JsonWriter::AddElement() const {
    // The new element is null until written. Adding another may move the array's storage, so
    // finish with one element's writer before asking for the next.
    return JsonWriter(value->emplace_back());
}

void JsonWriter::BeginObject() const {
    *value = Json::object();
}

JsonWriter JsonWriter::AddMember(std::string_view name) const {
    // Adds a null member to write into, or returns the existing one, whose value the next write
    // replaces.
    return JsonWriter((*value)[std::string(name)]);
}

// The tree is shared: copies of a document see the same root, which starts as null.
JsonDocument::JsonDocument() : root(std::make_shared<Json>()) {}

JsonDocument JsonDocument::Parse(std::string_view text, std::string_view source) {
    std::vector<std::set<std::string>> openObjects;
    const auto check = [&](int depth, Json::parse_event_t event, const Json& parsed) {
        if (depth > DEEPEST_NESTING) {
            throw NestedTooDeeply(source);
        }
        if (event == Json::parse_event_t::object_start) {
            openObjects.emplace_back();
        } else if (event == Json::parse_event_t::object_end) {
            openObjects.pop_back();
        } else if (event == Json::parse_event_t::key && !openObjects.back().insert(parsed.get<std::string>()).second) {
            // Without this, the tree would keep only one of the two values and say nothing.
            throw RepeatedKey(source, parsed.get<std::string>());
        }
        // True keeps the parsed value in the tree; false would drop it.
        return true;
    };

    JsonDocument document;
    try {
        *document.root = Json::parse(text, check);
    } catch (const Json::exception& error) {
        // The DataErrors thrown by the check are not Json exceptions, so they pass this catch with
        // their own message.
        throw Malformed(source, error);
    }
    return document;
}

void JsonDocument::Check(std::string_view text, std::string_view source,
                         const std::function<void(const std::string&)>& onString) {
    CheckingHandler handler(source, onString);
    try {
        // The result needs no look, since the handler's methods either return true or throw.
        Json::sax_parse(text, &handler);
    } catch (const Json::exception& error) {
        throw Malformed(source, error);
    }
}

std::string JsonDocument::ToText(bool prettyPrint) const {
    // An indent of -1 prints everything on one line. Bytes that are not valid UTF-8 come out as
    // the replacement character, where the default handler would throw.
    return root->dump(prettyPrint ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

} // namespace tarnwick::core
