/*
 * Gives a mission its descriptive side: which aircraft may fly it, what must come before it, its
 * pictures and its texts. The mission's own string table is parsed on first need and then kept in
 * `texts`. `LocalizeStrings` fills the stored name, slides and radio lines from it, while
 * `GetLocalizedMsg` looks a key up on every call. Labels shared between missions come from the
 * global strings instead.
 */
#include "game/missions/Mission.h"

#include "engine/scene/Type.h"
#include "engine/system/Format.h"
#include "game/content/AirplaneMetadata.h"
#include "game/content/LodablesWithAutomaticUnload.h"
#include "game/localization/Localization.h"
#include "game/missions/objectives/EnemyContainer.h"

namespace talvoran {

using LodablesWithAutomaticUnload::LoadAssetWithAutomaticUnload;

void AirplaneRequisites::Describe(Type<AirplaneRequisites>& type) {
    type.Field<&AirplaneRequisites::hasRequirements>()
        .Field<&AirplaneRequisites::idsRequisites>()
        .Field<&AirplaneRequisites::requireCarrier>()
        .Field<&AirplaneRequisites::requireAirport>();
}

bool AirplaneRequisites::HasRequisites(const AirplaneMetadata& p) const {
    if (!hasRequirements) return true;
    // An aircraft that lands on carriers is refused where an airport is required, and any other
    // where a carrier is required.
    if (p.carrierLanding ? requireAirport : requireCarrier) return false;
    // The id list narrows the choice further; an empty one admits every aircraft that got this
    // far.
    return idsRequisites.empty() || idsRequisites.Contains(p.id);
}

void BriefingMessage::Describe(Type<BriefingMessage>& type) {
    type.Field<&BriefingMessage::l8nTag>()
        .Field<&BriefingMessage::textureOffset>()
        .Field<&BriefingMessage::textureTiling>();
}

void Mission::Describe(Type<Mission>& type) {
    type.Operation("EnemyInstatiated", &Mission::EnemyInstatiated)
        .Operation("EnemyActivated", &Mission::EnemyActivated)
        .Operation("SuccessMessage", &Mission::SuccessMessage)
        .Operation("ForcePass", &Mission::ForcePass);
    type.Base<MissionRecord>()
        .Field<&Mission::type>()
        .Field<&Mission::enemies>()
        .Field<&Mission::difficult>()
        .Field<&Mission::requisitIsLastID>()
        .Field<&Mission::prerequisite>()
        .Field<&Mission::airpRequisites>()
        .Field<&Mission::achievementID>()
        .Field<&Mission::extraMission>()
        .Field<&Mission::newMission>()
        .Field<&Mission::reward>()
        .Field<&Mission::restoreCost>()
        .Field<&Mission::skipCost>()
        .Field<&Mission::costCoins>()
        .Field<&Mission::coinsPrice>()
        .Field<&Mission::rentalDuration>()
        .Field<&Mission::topTime>()
        .Field<&Mission::spawnInterval>()
        .Field<&Mission::timeToStart>()
        .Field<&Mission::waitForEventToEnd>()
        .Field<&Mission::ignoreCompass>()
        .Field<&Mission::HasTimeToWin>()
        .Field<&Mission::TimeInSecondsToWin>()
        .Field<&Mission::RemoteConfigTimeToWin>()
        .Field<&Mission::textAsset>()
        .Field<&Mission::isNumeredName>()
        .Field<&Mission::numeredName>()
        .Field<&Mission::l8ntag_name>()
        .Field<&Mission::l8nTagCampaignName>()
        .Field<&Mission::msgOnEnd>()
        .Field<&Mission::msgOnFailed>()
        .Field<&Mission::successMessage>()
        .Field<&Mission::failedMessage>()
        .Field<&Mission::briefingMessages>()
        .Field<&Mission::_briefingSlidesReference>()
        .Field<&Mission::_thumbnailMaterialReference>()
        .Field<&Mission::briefingSlides_old>()
        .Field<&Mission::thumbnail_old>();
}
TALVORAN_COMPONENT(Mission);

List<int> Mission::PreRequisite() const {
    // Mission 12 with the flag set and no list needs {11}. A list of its own wins over the flag,
    // and with neither the result is empty.
    return requisitIsLastID && prerequisite.empty() ? List<int>{missionID - 1} : prerequisite;
}

std::string Mission::TypeText() const {
    // Indexed by the value of `MissionType`, so the keys must keep the order of the enum: LANDING
    // is 4 and reads "MAP_LANDING". A new type needs its key at the same position.
    constexpr const char* Keys[] = {"MAP_DEFENSE", "MAP_ATTACK", "MAP_FREEFLIGHT", "MAP_SURVIVAL", "MAP_LANDING"};
    return Localization::GlobalStr(Keys[static_cast<int>(type)]);
}

std::string Mission::GetDifficult() const {
    // Indexed in the same way by `Difficult`.
    constexpr const char* Keys[] = {"MAP_DIFF_EASY", "MAP_DIFF_MED", "MAP_DIFF_HARD", "MAP_DIFF_EXTREME"};
    return Localization::GlobalStr(Keys[static_cast<int>(difficult)]);
}

std::string Mission::CampaignName() const {
    return l8nTagCampaignName.empty() ? " " : Localization::GlobalStr(l8nTagCampaignName);
}

Asset<Texture> Mission::BriefingSlides() const {
    // A picture assigned directly wins; the reference is loaded only without one. `Thumbnail`
    // follows the same rule.
    return briefingSlides_old ? briefingSlides_old : LoadAssetWithAutomaticUnload<Texture>(_briefingSlidesReference);
}

Asset<Material> Mission::Thumbnail() const {
    return thumbnail_old.asset ? thumbnail_old.asset
                               : LoadAssetWithAutomaticUnload<Material>(_thumbnailMaterialReference);
}

// A missing table, key or language all give the placeholder, so callers always get text to show.
std::string Mission::TextIn(const std::string& key, const std::string& lang) const {
    const std::string* text = texts ? texts->TextOf(key, lang) : nullptr;
    return text ? *text : "[String not found]";
}

// A plain name comes from the mission's own table. A numbered one takes its pattern from that
// table if the key is there, otherwise from the global strings, and has `numeredName` put into it.
// The numbered path reads `texts` directly, so the table must be parsed first.
std::string Mission::NameIn(const std::string& lang) const {
    if (!isNumeredName) return TextIn(l8ntag_name.empty() ? "M_NAME" : l8ntag_name, lang);
    const std::string key = l8ntag_name.empty() ? "M_NAMEN" : l8ntag_name;
    return Format(texts->Contains(key) ? TextIn(key, lang) : Localization::GlobalStr(key, lang), numeredName);
}

void Mission::LocalizeStrings() {
    if (!textAsset.text) return Log::Error("Localized Text Asset file not found.");
    // Parsed once. A later call, for instance after a change of language, fills the strings again
    // from the same table.
    if (!texts) texts = textAsset.GetParsedTexts();
    // A language that the game does not know, as a damaged setting may name, reads as English.
    const std::string& lang = Localization::Language();
    // Set before the slides, because their log line uses it.
    missionName = NameIn(lang);
    missionNameInEnglish = NameIn(Localization::English);

    for (int i = 0; i < briefingMessages.Count(); ++i) {
        BriefingMessage& slide = briefingMessages[i];
        // Keys count from 1: the first slide without a tag reads "M_BF1".
        const std::string key = slide.l8nTag.empty() ? "M_BF" + ToText(i + 1) : slide.l8nTag;
        // A slide whose text is missing keeps the `msg` it had, whereas the radio lines below
        // would get the placeholder.
        if (const std::string* text = texts->TextOf(key, lang))
            slide.msg = *text;
        else
            Log::Info("Camp: {} Mission: {} Dont Contains Key: {} or dont contains Lang: {}", CampaignName(),
                      missionName, key, lang);
    }
    if (msgOnEnd) successMessage.msg = TextIn(successMessage.tag, lang);
    if (msgOnFailed) failedMessage.msg = TextIn(failedMessage.tag, lang);
}

const std::string& Mission::GetMissionNameInEnglish() {
    // Parses the table on first use, so callers need not localize first. Without a text file the
    // name stays empty.
    if (!texts) LocalizeStrings();
    return missionNameInEnglish;
}

std::string Mission::GetLocalizedMsg(const std::string& key) {
    // If there is no text file, `texts` stays unset and the lookup returns the placeholder.
    if (!texts) LocalizeStrings();
    return TextIn(key, Localization::Language());
}

}  // namespace talvoran
