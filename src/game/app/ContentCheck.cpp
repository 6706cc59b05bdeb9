/*
 * Goes through the game's content and logs what is wrong with it, naming file and line where it
 * can. CheckContent loads the scenes and templates first, because the checks of labels and
 * campaigns search what has been loaded. Tables, achievements, aircraft and missions follow, then
 * whatever is hooked to the content check phase, and last the notices about unused components. The
 * checks share no state but the counts, which CheckContent gathers and returns.
 */
#include "game/app/ContentCheck.h"

#include <algorithm>
#include <set>

#include "engine/scene/Loader.h"
#include "engine/scene/Phase.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/system/Paths.h"
#include "engine/system/Utf8.h"
#include "game/app/cheats/DeveloperTools.h"
#include "game/content/AirplaneMetadata.h"
#include "game/content/Campaign.h"
#include "game/content/GameContentController.h"
#include "game/localization/L8nText.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/Localization.h"

namespace talvoran {

namespace {

// Finds only what already hangs under the template root, inactive objects included, so the
// templates must be loaded before this is called.
template <class T>
List<Ref<T>> AllLoaded() {
    return World::Get().templateRoot.GetAllInChildren<T>(Include::Inactive);
}

int LineAt(std::string_view text, std::size_t at) {
    return static_cast<int>(std::count(text.begin(), text.begin() + std::min(at, text.size()), '\n')) + 1;
}

/// The line of the row with that key: `<KEY>` in XML, a first cell in CSV.
int RowLine(std::string_view text, const std::string& key, bool isXml) {
    if (isXml) return LineAt(text, text.find("<" + key + ">"));
    int line = 1;
    for (std::size_t start = 0; start < text.size(); ++line) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (Utf8::Trim(text.substr(start, std::min(text.find(';', start), end) - start)) == key) return line;
        start = end + 1;
    }
    // A key that is not found as a first cell is reported at the top of the file.
    return 1;
}

/// Every row of every table under text/ needs every listed language.
void CheckTables(std::string_view extension, StringTable (*parse)(std::string_view)) {
    for (const std::string& name : Paths::ListContent("text", extension)) {
        const std::string file = fmt::format("text/{}{}", name, extension);
        // Each file is handled in its own call, so a return after a fault leaves only this file
        // and the loop goes on to the next.
        Guard(nullptr, file, [&] {
            const std::string text = TextAsset::Load(file)->text;
            // This comes before parsing, so that broken bytes are reported at their own line and
            // not as some later fault of the table.
            if (const std::size_t at = Utf8::FirstMalformed(text); at != std::string::npos)
                return Log::Error("{}:{}: the text is not UTF-8", file, LineAt(text, at));
            StringTable table;
            try {
                table = parse(text);
            } catch (const MalformedTable& error) {
                return Log::Error("{}:{}: {}", file, error.line, error.reason);
            }
            for (const auto& [key, row] : table) {
                std::vector<std::string> missing;
                // A language without a cell and one with an empty cell count alike. All the
                // languages that a row lacks go into a single error.
                for (const Language& language : LanguageManager::Instance().languages)
                    if (row.GetOr(language.code, "").empty()) missing.push_back(language.code);
                if (!missing.empty())
                    Log::Error("{}:{}: {} has no text in {}", file, RowLine(text, key, extension == ".xml"), key,
                               Utf8::Join(missing, ", "));
            }
        });
    }
}

void CheckTextKeys() {
    const StringTable strings = XmlLangReader::ReadAndParseResource(Localization::GlobalTable);
    // A label with an empty tag is passed over, as it asks for no text from the table.
    for (const Ref<L8nTextUI>& label : AllLoaded<L8nTextUI>())
        if (!label->strTag.empty() && !strings.Contains(label->strTag))
            Log::Error("{}: \"{}\" shows the unknown text {}", PlaceOf(*label, "strTag"), label->Owner().Path(),
                       label->strTag);
}

/// A campaign's name is a key of the game's table; without one the list shows its English name.
void CheckCampaignNameKeys() {
    const StringTable strings = XmlLangReader::ReadAndParseResource(Localization::GlobalTable);
    for (const Ref<Campaign>& campaign : AllLoaded<Campaign>())
        if (!campaign->l8n_name_tag.empty() && !strings.Contains(campaign->l8n_name_tag))
            Log::Error("{}: l8n_name_tag names the unknown text {}", PlaceOf(*campaign, "l8n_name_tag"),
                       campaign->l8n_name_tag);
}

/// The local game services' list: names with a name, a text and perhaps a number of steps.
void CheckAchievements() {
    // The catch stands outside the loop, so the first data error ends this check and the
    // achievements after it are not looked at until that one is mended.
    try {
        const Data& catalogue = Data::Load("achievements.yaml");
        if (!catalogue.IsMap()) catalogue.Fail("expected achievements by id, each with a name and a text");
        for (const Data& achievement : catalogue.Entries()) {
            // The values are thrown away; they are read only so that a missing or unsuitable one
            // is noticed. Steps may be left out, and so are looked up with `Find`.
            achievement["name"].Text();
            achievement["text"].Text();
            if (const Data* steps = achievement.Find("steps"); steps && steps->Integer() < 1)
                steps->Fail("steps must be at least 1");
        }
    } catch (const DataError& error) {
        Log::Exception(error);
    }
}

/// A warning only: what no player meets is dead weight, not a fault.
void WarnOfUnusedComponents() {
    // Sorts the kinds into those that nothing reaches and those reached only through the developer
    // tools; each group gets one notice, and an empty group none.
    const ComponentReach reach = ReachOfComponentKinds(TypeInfo::Named("DeveloperTools"), DeveloperTools::Folder);
    const auto names = [](const std::vector<const TypeInfo*>& kinds) {
        std::vector<std::string> named;
        named.reserve(kinds.size());
        for (const TypeInfo* kind : kinds) named.push_back(kind->name);
        return Utf8::Join(named, ", ");
    };
    if (!reach.unreached.empty())
        Log::Notice(
            fmt::format("{} kinds of component are in nothing that the game brings in, and no code adds them: {}",
                        reach.unreached.size(), names(reach.unreached)));
    if (!reach.developerOnly.empty())
        Log::Notice(fmt::format("{} kinds of component come only with --developer: {}", reach.developerOnly.size(),
                                names(reach.developerOnly)));
}

/// Each aircraft of the catalogue needs its row in the table of descriptions. A table with no rows at all is told once.
void CheckAircraftDescriptions(const List<Ref<AirplaneMetadata>>& aircraft) {
    const std::string file = fmt::format("text/{}.csv", Localization::AircraftTable);
    // What stands in the table's place under that name, a folder say, the check of every table has told already.
    if (Paths::FindContent(file).empty() &&
        std::ranges::count(Paths::ListContent("text", ".csv"), std::string(Localization::AircraftTable)) > 0)
        return;
    const StringTable descriptions = CSVReader::ReadAndParseResource(Localization::AircraftTable);
    // Returns here, since otherwise an empty table would give one error for every aircraft.
    if (descriptions.Count() == 0 && aircraft.Count() > 0)
        return Log::Error("{}:1: the table describes no aircraft; it needs a line of languages and then a row for each",
                          file);
    for (const Ref<AirplaneMetadata>& record : aircraft)
        if (!descriptions.Contains(record->pName))
            Log::Error("{}: the aircraft {} has no row in {}", PlaceOf(*record, "pName"), record->pName, file);
}

int CheckAircraft() {
    const auto& aircraft = LoadTemplate("catalogue/Aircraft")->Get<AirplanePackData>()->Airplanes();
    std::set<int> ids;
    // `insert` reports false for an id that is already in the set, so three aircraft with one id
    // give two errors. The count returned still includes them all.
    for (const Ref<AirplaneMetadata>& record : aircraft)
        if (!ids.insert(record->id).second) Log::Error("Two aircraft have the id {}", record->id);
    Guard(nullptr, "the aircraft's descriptions", [&] { CheckAircraftDescriptions(aircraft); });
    return aircraft.Count();
}

// Checks that mission ids are unique and that each mission's scene exists. Faulty missions are
// logged and still counted.
int CheckMissions() {
    const List<Ref<MissionRecord>> missions =
        LoadTemplate("catalogue/Content")->Get<GameContentController>()->gameContent.GetAllMissions();
    std::set<int> ids;
    for (const Ref<MissionRecord>& mission : missions) {
        if (!ids.insert(mission->missionID).second) Log::Error("Two missions have the id {}", mission->missionID);
        if (!Scenes::Exists(mission->scene))
            Log::Error("Mission {} names the unknown scene \"{}\"", mission->missionID, mission->scene);
    }
    return missions.Count();
}

}  // namespace

ContentCounts CheckContent() {
    // Only the scenes are given here; the other counts start at zero and stay there if their check
    // does not get as far as returning a number.
    ContentCounts counts{CheckScenesAndTemplates()};
    CheckTables(".xml", XmlLangReader::ReadAndParse);
    CheckTables(".csv", CSVReader::ReadAndParse);
    Guard(nullptr, "the texts", CheckTextKeys);
    Guard(nullptr, "the campaigns' names", CheckCampaignNameKeys);
    CheckAchievements();
    Guard(nullptr, "the aircraft", [&] { counts.aircraft = CheckAircraft(); });
    Guard(nullptr, "the missions", [&] { counts.missions = CheckMissions(); });
    Guard(nullptr, "the languages", [&] { counts.languages = LanguageManager::Instance().languages.Count(); });
    // Lets other parts of the program add their own checks, after the built-in ones.
    PhaseHook::Run(Phase::ContentCheck);
    WarnOfUnusedComponents();
    return counts;
}

}  // namespace talvoran
