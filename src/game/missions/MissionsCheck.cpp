#include "engine/scene/Loader.h"
#include "engine/scene/Phase.h"
#include "engine/scene/TextAsset.h"
#include "engine/scene/World.h"
#include "engine/system/Data.h"
#include "game/localization/Localization.h"
#include "game/missions/Mission.h"
#include "game/missions/results/EndMission.h"

namespace talvoran {
namespace {

template <class T>
List<Ref<T>> AllLoaded() {
    return World::Get().templateRoot.GetAllInChildren<T>(Include::Inactive);
}

/// The place of one key of a list that data wrote, or of the whole field.
std::string KeyPlace(const Component& component, std::string_view field, int index) {
    const Data* list = WrittenAt(component, field);
    if (list && list->IsList() && index < std::ssize(list->Items())) return list->Items()[index].Place();
    return PlaceOf(component, field);
}

/// A mission's name comes from its own table, a numbered one perhaps from the game's; its campaign's name and the
/// results' rows and ranks come from the game's. A key that its table lacks shows in play as a marker.
void CheckMissionTexts() {
    const StringTable strings = XmlLangReader::ReadAndParseResource(Localization::GlobalTable);
    const auto check = [&](std::string_view field, const std::string& key, const std::string& place) {
        if (!key.empty() && !strings.Contains(key)) Log::Error("{}: {} names the unknown text {}", place, field, key);
    };
    for (const Ref<Mission>& mission : AllLoaded<Mission>()) {
        check("l8nTagCampaignName", mission->l8nTagCampaignName, PlaceOf(*mission, "l8nTagCampaignName"));
        if (!mission->textAsset.text) continue;
        std::optional<StringTable> own;
        try {
            own = mission->textAsset.GetParsedTexts();
        } catch (const std::exception&) {
            continue;  // the tables' own check names what is wrong with it
        }
        const std::string key = !mission->l8ntag_name.empty() ? mission->l8ntag_name
                                : mission->isNumeredName      ? "M_NAMEN"
                                                              : "M_NAME";
        if (!(own && own->Contains(key)) && !(mission->isNumeredName && strings.Contains(key)))
            Log::Error("{}: l8ntag_name names the text {}, which {} does not hold", PlaceOf(*mission, "l8ntag_name"),
                       key, mission->textAsset.text->path);
    }
    for (const Ref<EndMission>& results : AllLoaded<EndMission>())
        for (const auto& [field, keys] : {std::pair{"campaignTags", &results->campaignTags},
                                          {"freeflightTags", &results->freeflightTags},
                                          {"survivalTags", &results->survivalTags},
                                          {"badgeTags", &results->badgeTags}})
            for (int i = 0; i < keys->Count(); ++i) check(field, (*keys)[i], KeyPlace(*results, field, i));
}

const PhaseHook checking(Phase::ContentCheck, CheckMissionTexts);

}  // namespace
}  // namespace talvoran
