#pragma once

#include "core/OrderedMap.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace tarnwick::code {

/// Writes CSV tables, and reads those of a key and a text. A line break in a cell is written as "</br>", and a text may
/// hold the escapes of a JSON string, such as "\n".
class CsvHelper {
public:
    using Table = core::OrderedMap<std::string, std::string>;

    explicit CsvHelper(char cellSeparator) : separator(cellSeparator) {}

    void AppendCell(std::string_view value);
    void AppendNewLine();
    const std::string& ToString() const { return text; }
    void Save(const std::filesystem::path& path) const;

    /// Splits each row at its first comma. A key stays as it is, but for the quotes around it; a text has its rich-text
    /// tags tidied, as translators tend to mistype them, and its escapes read. Throws a DataError for a missing file,
    /// and one with the line number for a malformed row, a repeated key or a backslash that starts no escape.
    static Table Load(const std::filesystem::path& path);

    /// Applies the table's rows in order, each replacing every occurrence of its key.
    static std::string ReplaceCharacters(std::string value, const Table& replacements);

private:
    std::string text;
    char separator;
    int currentColumnIndex = 0;
};

} // namespace tarnwick::code
