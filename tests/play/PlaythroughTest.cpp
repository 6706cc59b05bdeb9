/*
 * Plays one career from the first boot through the tutorial and three campaigns, then checks what
 * it earned. The table of tours drives it: for each leg the fixture starts the mission in the
 * named aircraft, lets a Pilot fly it, checks the result and goes back to the mission screen,
 * where the next leg begins. Money and progress carry over from leg to leg, so the order of the
 * table matters. The game is restarted before the profile, the coins and the achievements are
 * read.
 */
#include "backends/GameServices.h"
#include "game/missions/results/EndMission.h"
#include "support/Menus.h"
#include "support/Modes.h"
#include "support/Pilot.h"
#include "support/Sortie.h"

namespace talvoran {

namespace {

/// The aircraft is bought the first time that it is named, so this is also the pace at which money has to come in.
struct Leg {
    const char* mission;
    const char* aircraft;
};

struct Tour {
    const char* campaign;
    std::vector<Leg> legs;
};

// Played from top to bottom. The Shrike, for instance, first falls due on the third leg, so two
// missions in the Kestrel have to pay for it.
const Tour Career[] = {
    {"The Halcyon Isles",
     {{"First Strike", "Kestrel"},
      {"Under the Radar", "Kestrel"},
      {"Hold the Harbour", "Shrike"},
      {"Safe Passage", "Shrike"},
      {"Last Light", "Bustard"}}},
    {"The Ember Canyons",
     {{"Dust Trail", "Bustard"},
      {"Down the Throat", "Bustard"},
      {"Cinder Wells", "Petrel"},
      {"The Jackal's Den", "Petrel"}}},
    {"The Northern Reach",
     {{"Cold Iron", "Saker"}, {"Whiteout", "Saker"}, {"Deck Watch", "Petrel"}, {"Sovereign", "Skua"}}},
};

class Playthrough : public Sortie {
public:
    // A failed assertion returns from this method alone, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop there too.
    void Win(const Leg& leg) {
        FlyMission(*this, leg.mission, leg.aircraft);
        RunFrames(3);
        {
            // The block ends the Pilot's life before the result is read and the menus are clicked.
            const Pilot pilot(*this);
            ASSERT_TRUE(RunUntil(IsOver, 360s));
        }
        ASSERT_TRUE(Result().success) << Flown().KillsBalance();
        ASSERT_EQ(Result().airplaneName, leg.aircraft);
        ReturnToBase();
    }

    /// Through the ending, the result and the plea for a rating.
    void ReturnToBase() {
        if (EndMission::Instance()->endGame) {
            ASSERT_TRUE(ComesToShow("to continue", 60s));
            ASSERT_EQ(Result().receivedMoney, 0) << "the ending comes before the result";
            ClickAt({640, 360});
        }
        ASSERT_NO_FATAL_FAILURE(LeaveTheResults());
        WaitForScene(*this, "MissionScreen");
        Run(0.5s);
    }
};

TEST_F(Playthrough, ANewPlayerFinishesTheTutorialAndEveryCampaignWithoutSpendingACoin) {
    Boot();
    Run(1s);
    // Taken before the tutorial, as the mark that the balance may not be under once the career is
    // over.
    const int coins = Wallet().GetCoinAmount();
    Click("Begin");
    Click("ChooseTouch");
    WaitForScene(*this, "Tut1");
    ASSERT_TRUE(FlyTutorial(*this));
    WaitForScene(*this, "TitleScreen");
    Run(1s);
    Click("AccountButton");
    Run(5s);
    ChooseMode(*this, "Campaign");

    for (const Tour& tour : Career) {
        ChooseCampaign(*this, tour.campaign);
        for (const Leg& leg : tour.legs) {
            SCOPED_TRACE(leg.mission);
            ASSERT_NO_FATAL_FAILURE(Win(leg));
        }
        CloseAnnouncements(*this);
        // Back is clicked only if the campaign choice is not showing yet, since the next round
        // starts from there.
        if (!Shows("Choose a campaign")) Click("Back");
        Run(0.5s);
    }

    Restart();
    Boot();
    EXPECT_EQ(Profile().campaignsCompleted, (List<std::string>{"HalcyonIsles", "EmberCanyons", "NorthernReach"}));
    EXPECT_GE(Wallet().GetCoinAmount(), coins);
    List<std::string> earned;
    // The list is checked right after this call, so the test relies on the callback having run by
    // the time it returns.
    backends::GameServices::Get().LoadAchievements([&](const auto& all) {
        for (const auto& achievement : all)
            if (achievement.completed) earned.push_back(achievement.id);
    });
    for (const char* id : {"first_mission", "enemy_kills", "safe_passage", "whiteout", "isles_won", "canyons_won",
                           "north_won", "ace", "veteran_ace", "tank_buster", "jackal", "carrier"})
        EXPECT_TRUE(earned.Contains(id)) << id;

    // The career has opened the special operations, which the first coins pay for.
    Run(1s);
    ChooseMode(*this, "Campaign");
    CloseAnnouncements(*this);
    if (!Shows("Choose a campaign")) Click("Back");
    Run(0.5s);
    ChooseCampaign(*this, "Special Operations");
    const int before = Wallet().GetCoinAmount();
    ASSERT_NO_FATAL_FAILURE(Win({"Moonlighting", "Skua"}));
    EXPECT_LT(Wallet().GetCoinAmount(), before);
}

}  // namespace

}  // namespace talvoran
