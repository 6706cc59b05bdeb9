#pragma once

#include <cstdint>

#include "engine/scene/Routine.h"

/// Decides when the player may be asked for a review, and leads to the store's review flow.
namespace talvoran::InAppReviewManager {

bool ShouldShowInAppReview();
void IncreaseShowCountAndSave();
void OnPlayerRefusedReview();
void OnPlayerReviewedApp();
Routine ShowNativeReviewRoutine();

bool PlayerReviewedApp();
int CurrentReviewShowCount();
/// Seconds since 1970.
std::int64_t LastShownReviewTimestamp();

}  // namespace talvoran::InAppReviewManager
