#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace talvoran {
class Mission;
}

namespace talvoran::MissionLocks {

// What the selection screens ask about a mission and the current profile, and what they tell the player of it.

bool ArePrerequisitesCompleted(const Mission& mission);
/// What an extra mission asks for. One without prerequisites never passes.
bool HavePrerequisitesFiveStars(const Mission& mission);
/// It costs coins, and has been neither rented nor completed.
bool NeedsRental(const Mission& mission);
std::string LockedText(bool comingSoon);
std::string BestTimeText(const Mission& mission);
std::string TypeLine(const Mission& mission);
void ShowExtraMissionMessage();
void ShowComingSoonMessage(const Mission& mission);

}  // namespace talvoran::MissionLocks
