/*
 * Loads two string tables, the global one from XML and the aircraft one from CSV, and answers
 * lookups in the language held in `lang`. A table is loaded by the first lookup that needs it, or
 * ahead of time by `SetupAsync`. Each holds its texts by key and language code, so `Reload`
 * settles `lang` again without reading a table twice. Both tables share that one `lang`.
 */
#include "game/localization/Localization.h"

#include "game/app/StateKeeper.h"

namespace talvoran {

using namespace Corvane::Core;

namespace {

// A table must have this row, and it lists a language by having a text for it here.
constexpr const char* LanguageRow = "MENU_THIS_LANGUAGE";

/// A table that cannot be loaded is logged once, and counts as empty from then on.
template <class Load>
void Store(std::optional<StringTable>& table, const char* name, const Load& load) {
    if (table) return;
    // Filled before loading, so a load that throws still leaves a table behind and is not tried
    // again.
    table.emplace();
    try {
        table = load();
        if (!table->Contains(LanguageRow)) throw std::runtime_error(std::string("it has no row ") + LanguageRow);
    } catch (const std::exception& error) {
        Log::Error("The string table {} cannot be used: {}", name, error.what());
    }
}

Task<> StoreAsync(std::optional<StringTable>& table, const char* name, Task<StringTable> reading) {
    try {
        co_await reading;
    } catch (const TaskCancelled&) {
        // Cancellation leaves the table unset, so a later call can still load it.
        throw;
    } catch (const std::exception&) {
        // Reported below.
    }
    // `Result` raises a failed reading's error again inside `Store`, which logs it as for a direct
    // load. If a lookup loaded the table during the wait, `Store` keeps that one.
    Store(table, name, [&] { return reading.Result(); });
}

bool ListsChosenLanguage(const StringTable& table) { return table.TextOf(LanguageRow, StateKeeper::Instance().lang); }

}  // namespace

void Localization::Setup() {
    Store(globalStrings, GlobalTable, [] { return XmlLangReader::ReadAndParseResource(GlobalTable); });
    // A chosen language that the table does not list gives way to English.
    lang = ListsChosenLanguage(*globalStrings) ? StateKeeper::Instance().lang : English;
}

void Localization::SetupAirp() {
    Store(airpStrings, AircraftTable, [] { return CSVReader::ReadAndParseResource(AircraftTable); });
    lang = ListsChosenLanguage(*airpStrings) ? StateKeeper::Instance().lang : English;
}

Task<> Localization::SetupAsync(CancellationToken token) {
    Localization& self = Instance();
    if (!self.globalStrings) {
        const Task<> storing =
            StoreAsync(self.globalStrings, GlobalTable, XmlLangReader::ReadAndParseResourceAsync(GlobalTable, token));
        co_await storing;
    }
    if (!self.airpStrings) {
        const Task<> storing =
            StoreAsync(self.airpStrings, AircraftTable, CSVReader::ReadAndParseResourceAsync(AircraftTable, token));
        co_await storing;
    }
    // One table listing the language is enough. If neither does, `lang` keeps its value.
    if (ListsChosenLanguage(*self.globalStrings) || ListsChosenLanguage(*self.airpStrings))
        self.lang = StateKeeper::Instance().lang;
}

void Localization::Reload() {
    Instance().Setup();
    Instance().SetupAirp();
}

std::string Localization::GlobalStr(std::string_view key) {
    if (!Instance().globalStrings) Instance().Setup();
    return GlobalStr(key, Instance().lang);
}

std::string Localization::GlobalStr(std::string_view key, std::string_view lang) {
    if (!Instance().globalStrings) Instance().Setup();
    // A text missing in the wanted language is looked for in English before the key is reported as
    // not found. The marker is returned as ordinary text, so callers get no error.
    for (const std::string_view code : {lang, std::string_view(English)})
        if (const std::string* text = Instance().globalStrings->TextOf(key, code)) return *text;
    return "[!] Key not found: " + std::string(key);
}

std::string Localization::AirpStr(std::string_view key) {
    if (!Instance().airpStrings) Instance().SetupAirp();
    // There is no second try in English for a single key here.
    const std::string* text = Instance().airpStrings->TextOf(key, Instance().lang);
    return text ? *text : "[!]String Key not found[!]";
}

List<std::string> Localization::GetAllFromCurrLang(const TextAsset& asset) {
    List<std::string> texts;
    for (const auto& [key, row] : CSVReader::ReadAndParse(asset.text)) {
        // Loads neither table, so `lang` is whatever was last settled. One row without a text in
        // it abandons the whole list.
        const std::string* text = row.Find(Instance().lang);
        if (!text) throw std::runtime_error(fmt::format("{}: {} has no text in {}", asset.path, key, Instance().lang));
        texts.push_back(*text);
    }
    return texts;
}

}  // namespace talvoran
