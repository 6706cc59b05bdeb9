/*
 * Turns CSV or XML text into tables of texts by key and then by language. Both parsers insert
 * through one helper that refuses duplicates, and the resource variants first load their text from
 * under "text/". The asynchronous variants run the same parsers on a worker thread and collect the
 * table one frame later. A text asset with a format field picks its parser when it is asked for
 * its texts.
 */
#include "game/localization/StringTable.h"

#include <algorithm>
#include <future>

#include <pugixml.hpp>

#include "engine/scene/Type.h"
#include "engine/system/Paths.h"
#include "engine/system/Utf8.h"

namespace talvoran {

using namespace Corvane::Core;

namespace {

// Serves both levels of a table, the keys and the languages in a row. The check has to come first,
// because indexing hands back an existing entry and the second text would replace the first
// unnoticed.
template <class Map>
auto& AddNew(Map& map, const std::string& key) {
    if (map.Contains(key)) throw std::runtime_error("\"" + key + "\" stands twice in a string table");
    return map[key];
}

Asset<TextAsset> LoadText(const std::string& resourcesPath, std::string_view extension) {
    const std::string path = fmt::format("text/{}{}", resourcesPath, extension);
    if (Paths::FindContent(path).empty())
        throw std::out_of_range("Asset path could not be found by Resources: " + Paths::WhyNoContent(path));
    return LoadAsset<TextAsset>(path);
}

// The result is taken in the next frame, however long the worker needs, so that runs repeat exactly.
Task<StringTable> ParseOnWorker(std::string resourcesPath, std::string_view extension,
                                StringTable (*parse)(std::string_view), CancellationToken token) {
    // The worker reads a view into this asset's text, so the asset must outlive it. It is declared
    // before the future for that reason: on a cancel the future goes first, and one from
    // std::async waits for its worker when destroyed.
    const Asset<TextAsset> asset = LoadText(resourcesPath, extension);
    std::future<StringTable> table = std::async(std::launch::async, parse, std::string_view(asset->text));
    co_await YieldFrame();
    if (token.stop_requested()) throw TaskCancelled();
    // Blocks if the worker is still busy, and rethrows here what the parser threw there.
    co_return table.get();
}

// Strips the quotes at both ends, then drops the backslashes: "Fuel \"low\" now" in quotes becomes
// Fuel "low" now. A cell that is empty or holds only quotes gives an empty text.
std::string CellText(const std::string& cell) {
    const std::size_t first = cell.find_first_not_of('"');
    if (first == std::string::npos) return {};
    return Utf8::ReplaceAll(cell.substr(first, cell.find_last_not_of('"') - first + 1), "\\", "");
}

}  // namespace

MalformedTable::MalformedTable(int line, const std::string& reason)
    : std::runtime_error(fmt::format("{} at line {}", reason, line)), line(line), reason(reason) {}

const std::string* StringTable::TextOf(std::string_view key, std::string_view lang) const {
    const auto* row = Find(key);
    return row ? row->Find(lang) : nullptr;
}

StringTable CSVReader::ReadAndParse(std::string_view text) {
    StringTable table;
    const std::vector<std::string> lines = Utf8::Split(text, "\n");
    if (lines.size() < 2) return table;
    const std::vector<std::string> columns = Utf8::Split(lines[0], ";");
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string> cells = Utf8::Split(lines[line], ";");
        // A line without a key is skipped, so blank lines do not collide as duplicates of an empty
        // key.
        if (cells.empty() || cells[0].empty()) continue;
        auto& row = AddNew(table, cells[0]);
        // The shorter of header and row sets the end. Under "key;en-US;de-DE" the row "HELLO;Hi"
        // gets no de-DE entry, and TextOf then gives null for it.
        for (std::size_t i = 1; i < columns.size() && i < cells.size(); ++i)
            AddNew(row, Utf8::Trim(columns[i])) = CellText(cells[i]);
    }
    return table;
}

StringTable CSVReader::ReadAndParseResource(const std::string& resourcesPath) {
    return ReadAndParse(LoadText(resourcesPath, ".csv")->text);
}

Task<StringTable> CSVReader::ReadAndParseResourceAsync(std::string resourcesPath, CancellationToken token) {
    return ParseOnWorker(std::move(resourcesPath), ".csv", ReadAndParse, std::move(token));
}

StringTable XmlLangReader::ReadAndParse(std::string_view text) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result) {
        const auto end = text.begin() + std::min<std::ptrdiff_t>(result.offset, std::ssize(text));
        throw MalformedTable(static_cast<int>(std::count(text.begin(), end, '\n')) + 1,
                             fmt::format("malformed XML: {}", result.description()));
    }
    StringTable table;
    for (const pugi::xml_node& key : document.document_element()) {
        if (key.type() != pugi::node_element) continue;
        auto& row = AddNew(table, key.name());
        for (const pugi::xml_node& entry : key)
            if (entry.type() == pugi::node_element) AddNew(row, entry.name()) = entry.text().get();
    }
    return table;
}

StringTable XmlLangReader::ReadAndParseResource(const std::string& resourcesPath) {
    return ReadAndParse(LoadText(resourcesPath, ".xml")->text);
}

Task<StringTable> XmlLangReader::ReadAndParseResourceAsync(std::string resourcesPath, CancellationToken token) {
    return ParseOnWorker(std::move(resourcesPath), ".xml", ReadAndParse, std::move(token));
}

void L8nTextAsset::Describe(Type<L8nTextAsset>& type) {
    type.Field<&L8nTextAsset::text>().Field<&L8nTextAsset::textType>();
}

std::optional<StringTable> L8nTextAsset::GetParsedTexts() const {
    // No asset gives no value, whereas an asset with only a CSV header gives an empty table. The
    // text is parsed anew on each call, and the parsers' exceptions pass through.
    if (!text) {
        Log::Info("Text asset is null.");
        return std::nullopt;
    }
    return textType == TextType::XML ? XmlLangReader::ReadAndParse(text->text) : CSVReader::ReadAndParse(text->text);
}

}  // namespace talvoran
