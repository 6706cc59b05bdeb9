/*
 * Answers questions about a mission from the profile that is selected at the time of the call, and
 * builds the texts and messages that go with the answers. Nothing is stored here. An answer can
 * therefore change once a mission is completed or rented, or another profile is selected, and
 * callers have to ask again.
 */
#include "game/menus/selection/MissionLocks.h"

#include <algorithm>

#include "engine/system/Format.h"
#include "engine/system/Log.h"
#include "game/app/parts/Timer.h"
#include "game/localization/Localization.h"
#include "game/menus/kit/WindowMessage.h"
#include "game/missions/Mission.h"
#include "game/profile/ContainerPlayers.h"
#include "game/profile/Player.h"
#include "game/services/coins/Rentals.h"

namespace talvoran::MissionLocks {

// True without prerequisites, and stricter than the check on the mission card: a skipped mission
// does not count here.
bool ArePrerequisitesCompleted(const Mission& mission) {
    return std::ranges::all_of(mission.PreRequisite(),
                               [](int id) { return ContainerPlayers::CurrentSelected()->IsMissionCompleted(id); });
}

bool HavePrerequisitesFiveStars(const Mission& mission) {
    const List<int> prerequisites = mission.PreRequisite();
    // Also keeps the division below from being 0 by 0.
    if (prerequisites.empty()) return false;
    float ranks = 0;
    for (const int id : prerequisites) ranks += float(ContainerPlayers::CurrentSelected()->MissionRank(id));
    const float mean = ranks / float(prerequisites.Count());
    Log::Info("Score ratio: {}", mean);
    // The exact comparison works because the ranks are whole numbers: equal ranks give an exact
    // mean, while 5, 5 and 4 give about 4.67.
    return mean == Player::FiveStarRank;
}

bool NeedsRental(const Mission& mission) {
    return mission.costCoins && !MissionRental::Instance().IsMissionRented(mission) &&
           !ContainerPlayers::CurrentSelected()->IsMissionCompleted(mission.missionID);
}

std::string LockedText(bool comingSoon) {
    return Localization::GlobalStr(comingSoon ? "MAP_COMING_SOON" : "MAP_MISS_LOCK");
}

std::string BestTimeText(const Mission& mission) {
    const float seconds = ContainerPlayers::CurrentSelected()->GetMissionTime(mission.missionID);
    return Localization::GlobalStr("MAP_BESTIME") + " " + Timer::FormatFloatTime(seconds);
}

std::string TypeLine(const Mission& mission) { return Localization::GlobalStr("MAP_TYPE") + ": " + mission.TypeText(); }

void ShowExtraMissionMessage() {
    WindowMessage::Instance().Show(Localization::GlobalStr("FREE_ULK_MIS"), Localization::GlobalStr("FREE_EXTRAMSG"));
}

void ShowComingSoonMessage(const Mission& mission) {
    // The translated text is a pattern into which Format puts the mission's name.
    WindowMessage::Instance().Show(Localization::GlobalStr("MAP_COMING_SOON"),
                                   Format(Localization::GlobalStr("MAP_MIS_SOON"), mission.missionName));
}

}  // namespace talvoran::MissionLocks
