#include "framework/csv/CsvHelper.h"

#include "framework/util/JsonStrings.h"
#include "framework/util/Strings.h"
#include "framework/util/TextFile.h"

#include <fmt/core.h>

namespace tarnwick::code {

namespace {

/// Tidies the rich-text tags that translators tend to mistype, and turns the written line breaks into escapes.
const CsvHelper::Table FROM_CSV_REPLACEMENTS = {
    {"</ ", "</"},
    {"<Sprite", "<sprite"},
    {"sprite name = ", "sprite name="},
    {"sprite = ", "sprite="},
    {" </br>", "</br>"},
    {"</br> ", "</br>"},
    {"</br>", "\\n"},
};

/// A cell without quotes around it may still hold some: a doubled one stands for one, and a single one is dropped.
std::string WithoutBareQuotes(std::string_view cell) {
    std::string text;
    for (auto quote = cell.find('"'); quote != std::string_view::npos; quote = cell.find('"')) {
        text += cell.substr(0, quote);
        const bool doubled = cell.substr(quote).starts_with("\"\"");
        text += doubled ? "\"" : "";
        cell.remove_prefix(quote + (doubled ? 2 : 1));
    }
    return text + std::string(cell);
}

/// Takes rows of two cells from the front of a text.
class RowReader {
public:
    RowReader(std::string_view csv, std::string sourceName) : rest(csv), source(std::move(sourceName)) {}

    /// Skips empty lines; false at the end of the text.
    bool FindRow() {
        while (TakeLineEnd()) {
        }
        rowLine = line;
        return !rest.empty();
    }

    /// As it stands, but for the quotes around it.
    std::string TakeKey() {
        std::string key = Take("\"") ? TakeQuoted() : TakeUpTo(",\r\n");
        if (!Take(",")) {
            Fail("there is no comma after the key");
        }
        return RequireUtf8(std::move(key));
    }

    /// Tidied, with its escapes read: a "\n" that a translator typed is a line break.
    std::string TakeValue() {
        std::string value = Take("\"") ? TakeQuoted() : WithoutBareQuotes(TakeUpTo("\r\n"));
        if (!rest.empty() && !TakeLineEnd()) {
            Fail("there is more after the text's closing quote");
        }
        try {
            return FromJsonEscapes(CsvHelper::ReplaceCharacters(RequireUtf8(std::move(value)), FROM_CSV_REPLACEMENTS));
        } catch (const core::FormatError& error) {
            Fail(error.what());
        }
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw core::DataError(fmt::format("{}: line {}: {}", source, rowLine, problem));
    }

private:
    bool Take(std::string_view expected) {
        const bool found = rest.starts_with(expected);
        rest.remove_prefix(found ? expected.size() : 0);
        return found;
    }

    bool TakeLineEnd() {
        const bool found = Take("\r\n") || Take("\n") || Take("\r");
        line += found ? 1 : 0;
        return found;
    }

    std::string TakeUpTo(std::string_view stops) {
        std::string taken(rest.substr(0, rest.find_first_of(stops)));
        rest.remove_prefix(taken.size());
        line += std::ranges::count(taken, '\n');
        return taken;
    }

    std::string TakeQuoted() {
        std::string cell = TakeUpTo("\"");
        while (Take("\"\"")) {
            cell += '"' + TakeUpTo("\"");
        }
        if (!Take("\"")) {
            Fail("a quote is never closed");
        }
        return cell;
    }

    std::string RequireUtf8(std::string cell) const {
        if (!IsValidUtf8(cell)) {
            Fail("the text is not UTF-8");
        }
        return cell;
    }

    std::string_view rest;
    std::string source;
    std::ptrdiff_t line = 1;
    std::ptrdiff_t rowLine = 1;
};

} // namespace

void CsvHelper::AppendCell(std::string_view value) {
    if (currentColumnIndex++ > 0) {
        text += separator;
    }
    std::string cell = ReplaceAll(std::string(value), "\"", "\"\"");
    // Reading drops the spaces beside a "</br>", so a cell that has such spaces keeps its real line breaks.
    if (cell.find(" \n") == std::string::npos && cell.find("\n ") == std::string::npos) {
        cell = ReplaceAll(std::move(cell), "\n", "</br>");
    }
    text += '"' + cell + '"';
}

void CsvHelper::AppendNewLine() {
    text += '\n';
    currentColumnIndex = 0;
}

void CsvHelper::Save(const std::filesystem::path& path) const {
    WriteTextFile(path, text);
}

CsvHelper::Table CsvHelper::Load(const std::filesystem::path& path) {
    if (!std::filesystem::exists(path)) {
        throw core::DataError("Cannot find CSV file at " + path.string());
    }
    const std::string csv = ReadTextFile(path);
    RowReader reader(WithoutByteOrderMark(csv), path.string());
    Table table;
    while (reader.FindRow()) {
        std::string key = reader.TakeKey();
        if (table.Contains(key)) {
            reader.Fail(fmt::format("the key \"{}\" is repeated", key));
        }
        table.Add(std::move(key), reader.TakeValue());
    }
    return table;
}

std::string CsvHelper::ReplaceCharacters(std::string value, const Table& replacements) {
    for (const auto& [find, replacement] : replacements) {
        value = ReplaceAll(std::move(value), find, replacement);
    }
    return value;
}

} // namespace tarnwick::code
