#pragma once

#include <sstream>

#include "engine/scene/Scenes.h"
#include "game/flight/AirplaneMotion.h"
#include "game/missions/GameController.h"
#include "game/missions/MissionManager.h"
#include "game/missions/tutorial/TutorialProgress.h"
#include "game/profile/ContainerPlayers.h"
#include "game/services/coins/ZarvelIAP.h"
#include "game/services/coins/ui/IngameRetryCoins.h"
#include "support/Game.h"

namespace talvoran {

/// The fixture for a mission written in the test. The aircraft starts at (0, 1000, 0) in an empty sky, heading north,
/// and the player is past the tutorial, so gets no coins for nothing.
class Sortie : public Game {
public:
    static constexpr const char* Scene = "test/Sortie";

    /// `objects` are further lines of the scene's list; `fields` change the mission, which begins as the harbour's
    /// defence: id 2, with a reward of 36,000.
    void Fly(const std::string& objects = "", const std::string& fields = "") {
        WriteContent("scenes/test/Sortie.yaml",
                     "objects:\n"
                     "- {use: rigs/Flight, set: {'PlayerBody:position': [0, 1000, 0]}}\n"
                     "- name: Missions\n"
                     "  components: {MissionManager: {}}\n"
                     "  children: [{name: Mission, use: missions/HoldTheHarbour, set: {Mission: {scene: test/Sortie, " +
                         fields + "}}}]\n" + objects);
        TutorialProgress::MarkFinished();
        BootInto(Scene);
        Profile().nextMissionID = 2;
        RunFrames(3);
    }

    /// Shoots the player down, and waits until the continue offer has faded in.
    void GetShotDown() {
        Aircraft().ApplyDamage(9999);
        Run(2.2s);
    }
    [[nodiscard]] bool Reaches(const std::string& scene) {
        return RunUntil([&] { return Scenes::ActiveName() == scene; }, 5s);
    }
    [[nodiscard]] bool ComesToShow(const std::string& text, Duration limit) {
        return RunUntil([&] { return bool(Shows(text)); }, limit);
    }
    /// Once the reward has been paid, through the results and the plea for a rating.
    void LeaveTheResults() {
        ASSERT_TRUE(RunUntil([&] { return Result().receivedMoney > 0; }, 30s));
        Run(1s);
        Click("Proceed/Prompt");
        if (Object::Find("RateLater")) {
            Run(1s);
            Click("RateLater");
        }
    }
    /// How often analytics has heard of the event.
    int Reported(const std::string& event) {
        RunFrames();  // the events are written at the end of the next frame
        std::istringstream lines(ReadDataFile("analytics.jsonl"));
        int count = 0;
        for (std::string line; std::getline(lines, line);)
            count += line.find('"' + event + '"') != line.npos && line.find("attribution") == line.npos;
        return count;
    }

    /// Won, lost, or waiting on the offer to continue.
    static bool IsOver() { return Controller().MissionEnded() || IngameRetryCoins::IsOpen(); }
    static GameController& Controller() { return *GameController::Instance(); }
    static Mission& Flown() { return *MissionManager::Instance()->CurrentMission(); }
    static AirplaneMotion& Aircraft() { return *AirplaneMotion::Instance(); }
    static Player& Profile() { return *ContainerPlayers::CurrentSelected(); }
    static MissionResult& Result() { return *Profile().CurrentMission(); }
    static ZarvelIAP& Wallet() { return ZarvelIAP::Instance(); }
};

}  // namespace talvoran
