/*
 * Opens the review panel after the mission statistics and takes the player's answer. Opening
 * begins an interruption and Close ends it, so both Remind and the review routine finish through
 * Close.
 */
#include "game/services/review/RateUS.h"

#include "engine/scene/Type.h"
#include "engine/system/Preferences.h"
#include "game/services/ads/Interruptions.h"
#include "game/services/review/InAppReviewManager.h"

namespace talvoran {

void RateUS::Describe(Type<RateUS>& type) {
    type.Operation("Rate", &RateUS::Rate).Operation("Remind", &RateUS::Remind).Operation("Close", &RateUS::Close);
}
TALVORAN_COMPONENT(RateUS);

bool RateUS::IsRatedLegacy() { return Preferences::GetInt("Rated") != 0; }

void RateUS::OnAfterMissionStats() {
    // A prompt that would follow another interruption at once waits for a later win, and does not count as shown.
    if (IsRatedLegacy() || !AD::Interruptions::MayBegin() || !InAppReviewManager::ShouldShowInAppReview()) return;
    // Counted on opening, so a panel closed without an answer still uses up one showing and
    // restarts the waiting time.
    InAppReviewManager::IncreaseShowCountAndSave();
    AD::Interruptions::Begin();
    Owner().SetActive(true);
}

void RateUS::Close() {
    Owner().SetActive(false);
    AD::Interruptions::End();
}

void RateUS::Rate() {
    // A second press during a running review must not start the store's flow twice.
    if (!IsRoutineRunning("Review")) StartRoutine("Review", Review());
}

Routine RateUS::Review() {
    // This also returns after a store error, so the panel closes either way.
    co_await InAppReviewManager::ShowNativeReviewRoutine();
    Close();
}

void RateUS::Remind() {
    InAppReviewManager::OnPlayerRefusedReview();
    Close();
}

}  // namespace talvoran
