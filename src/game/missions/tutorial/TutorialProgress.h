#pragma once

/// Whether the player has been through the tutorial. This belongs to the machine, not to a profile.
namespace talvoran::TutorialProgress {

bool HavePlayerFinishedTutorial();
bool HavePlayerSkipedTutorial();
/// Has neither finished nor skipped the tutorial, nor completed the first mission.
bool IsPlayerFirstTime();
void MarkFinished();
void MarkSkipped();

}  // namespace talvoran::TutorialProgress
