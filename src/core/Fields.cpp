/*
 * Keeps count of which JSON keys the listed fields have claimed, and matches enumeration names. A
 * reading table starts with every key of its object, and each field takes its own; a writing table
 * starts an empty object instead.
 */
#include "core/Fields.h"

#include "core/Errors.h"

#include <fmt/core.h>

namespace tarnwick::core {

FieldTable::FieldTable(const JsonReader& source) : reader(&source), untaken(source.Keys()) {}

FieldTable::FieldTable(const JsonWriter& target) : writer(&target) {
    target.BeginObject();
}

bool FieldTable::Take(std::string_view name) {
    return std::erase(untaken, name) > 0;
}

void FieldTable::Finish() const {
    // A writing table has no untaken keys, so its null reader is never followed here.
    if (!untaken.empty() && reader->Context().mode == ReadContext::Mode::STRICT) {
        reader->Member(untaken.front()).Fail("unknown field");
    }
}

void FieldTable::ThrowUnwritable(std::string_view name) {
    throw InvalidOperationError(fmt::format("The field \"{}\" can only be read", name));
}

int detail::ReadEnum(const JsonReader& reader, const std::string_view* names, std::size_t count) {
    const bool byValue = reader.Context().mode == ReadContext::Mode::LAX && reader.IsNumber();
    const auto value = byValue ? reader.Integer(0, static_cast<std::int64_t>(count) - 1) : -1;
    std::string known;
    for (int at = 0; at < static_cast<int>(count); ++at) {
        // An empty name marks a value without a name: with "A", "", "C", a lax 1 is in range but
        // still fails, listing "A, C".
        if (names[at].empty()) {
            continue;
        }
        if (byValue ? at == value : names[at] == reader.String()) {
            return at;
        }
        known += fmt::format("{}{}", known.empty() ? "" : ", ", names[at]);
    }
    reader.Fail(fmt::format("{} is not one of {}", byValue ? std::to_string(value) : reader.String(), known));
}

} // namespace tarnwick::core
