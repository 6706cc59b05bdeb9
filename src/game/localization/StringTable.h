#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene/Object.h"
#include "engine/scene/TextAsset.h"
#include "game/core/Collections.h"
#include "game/core/Task.h"

namespace talvoran {

/// Texts by key and then by language code, in the order of their file.
struct StringTable : OrderedMap<std::string, OrderedMap<std::string, std::string>> {
    /// Null when the key or its text in that language is missing.
    const std::string* TextOf(std::string_view key, std::string_view lang) const;
};

/// A table that cannot be read, with the line where it breaks.
struct MalformedTable : std::runtime_error {
    MalformedTable(int line, const std::string& reason);
    int line;
    std::string reason;
};

// Both readers throw on a key or language that stands twice. A resource is "text/<name>" with the reader's extension.

/// Rows of cells between semicolons, with no quoting. The first line names the languages; the first cell is the key.
namespace CSVReader {
StringTable ReadAndParse(std::string_view text);
StringTable ReadAndParseResource(const std::string& resourcesPath);
/// Parses on a worker thread.
Corvane::Core::Task<StringTable> ReadAndParseResourceAsync(std::string resourcesPath,
                                                           Corvane::Core::CancellationToken token = {});
}  // namespace CSVReader

/// `<root><KEY><en-US>text</en-US>...</KEY>...</root>`
namespace XmlLangReader {
StringTable ReadAndParse(std::string_view text);
StringTable ReadAndParseResource(const std::string& resourcesPath);
/// Parses on a worker thread.
Corvane::Core::Task<StringTable> ReadAndParseResourceAsync(std::string resourcesPath,
                                                           Corvane::Core::CancellationToken token = {});
}  // namespace XmlLangReader

/// A table of its own, such as a mission's.
struct L8nTextAsset {
    enum class TextType { CSV, XML };

    Asset<TextAsset> text;
    TextType textType = TextType::XML;

    std::optional<StringTable> GetParsedTexts() const;

    static void Describe(Type<L8nTextAsset>& type);
};

}  // namespace talvoran
