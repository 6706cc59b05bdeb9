#pragma once

#include <string>

#include "support/Play.h"

namespace talvoran {

// Walks the menus by pressing what is on the screen. Each step ends when the next screen takes input, and throws when
// it does not come. Names are the words that the player reads.

/// Until the scene is active and uncovered, closing an ad that stands in the way.
void WaitForScene(Play& play, const std::string& scene);
/// Whether one of the game's own interstitials is on the screen.
bool HouseAdShowing();
/// By its cross, as soon as it takes a touch.
void SkipHouseAd(Play& play);
/// Starts up as a player who has been through the tutorial, and waits for the title menu.
void BootToMenu(Play& play);
/// From the title, by the mode's button.
void ChooseMode(Play& play, const std::string& mode);
/// Does nothing where the mode's only campaign has opened by itself.
void ChooseCampaign(Play& play, const std::string& campaign);
/// Taps through the windows that announce what is new, and returns how many there were.
int CloseAnnouncements(Play& play);
/// Brings a card to the middle of its row.
void FocusCard(Play& play, const std::string& name);
/// From the carousel to the briefing.
void ChooseMission(Play& play, const std::string& mission);
void SkipBriefing(Play& play);
/// Brings the aircraft up on the lift.
void ShowAircraft(Play& play, const std::string& aircraft);
/// Selects, buys or rents it, and waits for the weapons store.
void ChooseAircraft(Play& play, const std::string& aircraft);
/// From the weapons store into the mission's scene. Spends a coin only with `boosted`.
void TakeOff(Play& play, bool boosted = false);
/// From the carousel into the mission's scene.
void FlyMission(Play& play, const std::string& mission, const std::string& aircraft);

}  // namespace talvoran
