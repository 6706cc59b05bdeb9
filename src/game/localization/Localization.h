#pragma once

#include <optional>
#include <string>

#include "engine/scene/TextAsset.h"
#include "game/core/Singleton.h"
#include "game/localization/StringTable.h"

namespace talvoran {

/// The game's two string tables, and the language in which they answer. A look-up never fails: what is missing shows
/// as a marker text.
class Localization : public Corvane::Core::ASingleton<Localization> {
public:
    static constexpr const char* English = "en-US";
    static constexpr const char* GlobalTable = "ZV-GStrings-UTF8XML";
    static constexpr const char* AircraftTable = "AirpDescrStr";

    /// Falls back to English.
    static std::string GlobalStr(std::string_view key);
    static std::string GlobalStr(std::string_view key, std::string_view lang);
    /// An aircraft's description, by its name.
    static std::string AirpStr(std::string_view key);
    /// The language in which the tables answer: the settings' one where they list it, else English.
    static const std::string& Language() { return Instance().lang; }
    /// Every row of a CSV table. Throws when one lacks the current language.
    static List<std::string> GetAllFromCurrLang(const TextAsset& asset);

    static Corvane::Core::Task<> SetupAsync(Corvane::Core::CancellationToken token);
    /// Takes up the settings' language, if the tables list it.
    static void Reload();

private:
    void Setup();
    void SetupAirp();

    std::string lang = English;
    std::optional<StringTable> globalStrings;
    std::optional<StringTable> airpStrings;
};

}  // namespace talvoran
