/*
 * Stores two lasting marks in the preferences, finished and skipped, and works out from them and
 * the selected profile whether the player is new.
 */
#include "game/missions/tutorial/TutorialProgress.h"

#include "engine/system/Preferences.h"
#include "game/profile/ContainerPlayers.h"

namespace talvoran::TutorialProgress {

// Marks already saved are found by these exact texts, spelling included; changing one would lose
// them.
constexpr const char* FinishedKey = "playerFinishedTutorial";
constexpr const char* SkippedKey = "playerSkipedTutorial";

bool HavePlayerFinishedTutorial() { return Preferences::GetInt(FinishedKey) == 1; }
bool HavePlayerSkipedTutorial() { return Preferences::GetInt(SkippedKey) == 1; }
void MarkFinished() { Preferences::SetInt(FinishedKey, 1); }
void MarkSkipped() { Preferences::SetInt(SkippedKey, 1); }

bool IsPlayerFirstTime() {
    if (HavePlayerFinishedTutorial() || HavePlayerSkipedTutorial()) return false;
    const Ref<Player> player = ContainerPlayers::CurrentSelected();
    // Having no profile counts as new.
    return !player || !player->IsMissionCompleted(0);
}

}  // namespace talvoran::TutorialProgress
