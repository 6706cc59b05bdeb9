#include "game/app/ContentCheck.h"

#include <set>

#include "engine/scene/Loader.h"
#include "engine/scene/Phase.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/system/Paths.h"
#include "game/content/AirplaneMetadata.h"
#include "game/content/GameContentController.h"
#include "game/localization/L8nText.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/Localization.h"

namespace talvoran {

namespace {

template <class T>
List<Ref<T>> AllLoaded() {
    return World::Get().templateRoot.GetAllInChildren<T>(Include::Inactive);
}

/// Every row of every table under text/ needs every listed language.
void CheckTables(std::string_view extension, StringTable (*parse)(std::string_view)) {
    for (const std::string& name : Paths::ListContent("text", extension)) {
        const std::string file = fmt::format("text/{}{}", name, extension);
        Guard(nullptr, file, [&] {
            const std::string text = TextAsset::Load(file)->text;
            for (const auto& [key, row] : parse(text)) {
                const std::size_t at = std::min(text.find("<" + key + ">"), text.find("\n" + key + ";"));
                const auto line = std::count(text.begin(), text.begin() + std::min(at + 1, text.size()), '\n') + 1;
                for (const Language& language : LanguageManager::Instance().languages)
                    if (row.GetOr(language.code, "").empty())
                        Log::Error("{}:{}: {} has no text in {}", file, line, key, language.code);
            }
        });
    }
}

void CheckTextKeys() {
    const StringTable strings = XmlLangReader::ReadAndParseResource(Localization::GlobalTable);
    for (const Ref<L8nTextUI>& label : AllLoaded<L8nTextUI>())
        if (!label->strTag.empty() && !strings.Contains(label->strTag))
            Log::Error("\"{}\" shows the unknown text {}", label->Owner().Path(), label->strTag);
}

int CheckAircraft() {
    const StringTable descriptions = CSVReader::ReadAndParseResource(Localization::AircraftTable);
    const auto& aircraft = LoadTemplate("catalogue/Aircraft")->Get<AirplanePackData>()->Airplanes();
    std::set<int> ids;
    for (const Ref<AirplaneMetadata>& record : aircraft) {
        if (!ids.insert(record->id).second) Log::Error("Two aircraft have the id {}", record->id);
        if (!descriptions.Contains(record->pName)) Log::Error("The aircraft {} has no description", record->pName);
    }
    return aircraft.Count();
}

int CheckMissions() {
    const List<Ref<Mission>> missions =
        LoadTemplate("catalogue/Content")->Get<GameContentController>()->gameContent.GetAllMissions();
    std::set<int> ids;
    for (const Ref<Mission>& mission : missions) {
        if (!ids.insert(mission->missionID).second) Log::Error("Two missions have the id {}", mission->missionID);
        if (!Scenes::Exists(mission->scene))
            Log::Error("Mission {} names the unknown scene \"{}\"", mission->missionID, mission->scene);
    }
    return missions.Count();
}

}  // namespace

ContentCounts CheckContent() {
    ContentCounts counts{CheckScenesAndTemplates()};
    CheckTables(".xml", XmlLangReader::ReadAndParse);
    CheckTables(".csv", CSVReader::ReadAndParse);
    Guard(nullptr, "the texts", CheckTextKeys);
    Guard(nullptr, "the aircraft", [&] { counts.aircraft = CheckAircraft(); });
    Guard(nullptr, "the missions", [&] { counts.missions = CheckMissions(); });
    Guard(nullptr, "the languages", [&] { counts.languages = LanguageManager::Instance().languages.Count(); });
    PhaseHook::Run(Phase::ContentCheck);
    return counts;
}

}  // namespace talvoran
