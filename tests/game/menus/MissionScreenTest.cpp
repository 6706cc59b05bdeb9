/*
 * Plays the mission screen from outside, by clicks, keys and simulated time, and judges it by the
 * texts on show, the active scene and the stored player. The first fixture writes a small
 * catalogue before it boots, so its missions, locks and prices are known; the PlayUnlocks tests
 * run on the content as it stands. Steps share state through the selected player, the StateKeeper
 * and the coins, so what a test stores must be in place before the scene that reads it loads.
 * Clicks are followed by a run of frames or seconds where an animation or a scene change has to
 * finish first.
 */
#include <map>
#include <set>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Format.h"
#include "engine/system/Screen.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/canvas/UiRect.h"
#include "engine/ui/sprites/SpriteNode.h"
#include "engine/ui/text/WorldText.h"
#include "game/app/StateKeeper.h"
#include "game/content/Campaign.h"
#include "game/content/GameContentController.h"
#include "game/menus/globe/Button3D.h"
#include "game/menus/globe/MissionInfo.h"
#include "game/menus/globe/RotateDragSphere.h"
#include "game/menus/lists/UIListHorizontalLayout.h"
#include "game/menus/selection/MissionLayoutListItem.h"
#include "game/menus/unlocks/NewContentWindow.h"
#include "game/menus/widgets/SmartTextMesh.h"
#include "game/missions/Mission.h"
#include "game/profile/ContainerPlayers.h"
#include "game/services/coins/ZarvelIAP.h"
#include "support/Game.h"
#include "support/Menus.h"

namespace talvoran {

namespace {

/// Two campaigns of its own, the first with every kind of card and the second locked.
class PlayMissionScreen : public Game {
public:
    // All content is written before BootToMenu, the last step here, so that the game starts with
    // this catalogue already in place.
    PlayMissionScreen() {
        // The {0} takes the mission's numeredName, so 901 reads "Sortie 1" and 911 "Sortie 11",
        // the words by which the tests find cards.
        WriteContent("text/Trial.xml", "<strings><N><en-US>Sortie {0}</en-US></N></strings>");
        WriteContent("templates/Sortie.yaml",
                     "components: {Mission: {textAsset: {text: text/Trial.xml}, l8ntag_name: N, isNumeredName: true}}");
        // Each mission of North is one case: 901 is open from the start, 902 waits for the one
        // before it, 903 costs 2 coins, 904 is an extra that wants 901 done with five stars, and
        // 905 is held back by its point on the globe. South opens once North is completed, but its
        // mission still waits for 905. No landing campaign is listed, and one test relies on that.
        WriteContent("templates/catalogue/Content.yaml", R"(
components:
  GameContentController: {gameContent: {campaigns: [./North, ./South], survivals: [./Endless]}}
children:
  - name: North
    components: {Campaign: {campaign_name: North, english_name: North, missions: [./A, ./B, ./C, ./D, ./E], infoContainerTemplate: "@Five"}}
    children:
      - {name: A, use: Sortie, set: {Mission: {missionID: 901, numeredName: 1}}}
      - {name: B, use: Sortie, set: {Mission: {missionID: 902, numeredName: 2, requisitIsLastID: true, difficult: MEDIUM}}}
      - {name: C, use: Sortie, set: {Mission: {missionID: 903, numeredName: 3, difficult: HARD, costCoins: true, coinsPrice: 2, rentalDuration: 1}}}
      - {name: D, use: Sortie, set: {Mission: {missionID: 904, numeredName: 4, extraMission: true, prerequisite: [901]}}}
      - {name: E, use: Sortie, set: {Mission: {missionID: 905, numeredName: 5, difficult: EXTREME}}}
  - name: South
    components: {Campaign: {campaign_name: South, english_name: South, requisites: [North], missions: [./A], infoContainerTemplate: "@One"}}
    children: [{name: A, use: Sortie, set: {Mission: {missionID: 911, numeredName: 11, prerequisite: [905]}}}]
  - name: Endless
    components: {Campaign: {campaign_name: Endless, missions: [./A], infoContainerTemplate: "@One"}}
    children: [{name: A, use: Sortie, set: {Mission: {missionID: 921, numeredName: 21}}}]
)");
        WriteContent("templates/One.yaml",
                     "{use: menus/missions/Points, set: {MInfoContainer.missionInfos: [{place: [-40, 170]}]}}");
        // Points pair with missions by their place in the list, so the fifth, marked commingSoon,
        // belongs to 905.
        WriteContent("templates/Five.yaml", R"(
use: menus/missions/Points
set:
  MInfoContainer.missionInfos: [{place: [0, 0]}, {place: [15, 0]}, {place: [30, 0]}, {place: [0, -15]}, {place: [-15, 0], commingSoon: true}]
)");
        BootToMenu(*this);
    }

    void OpenNorth() {
        ChooseMode(*this, "Campaign");
        ChooseCampaign(*this, "North");
    }

    // Ranks count from zero: rank 3 is four stars and falls short of FiveStarRank. The whole entry
    // is written, so an earlier result of the same mission is replaced.
    static void Complete(int mission, int rank) {
        ContainerPlayers::CurrentSelected()->missionsState[mission] = {mission, Player::MissionData::State::Completed,
                                                                       rank};
    }

    // The index follows the order in which FindComponents returns the points, which the tests take
    // to be that of the missions: 0 is 901 and 4 is 905. It must be below the number of points,
    // and the reference is good only while the scene that holds the point is loaded.
    static MissionInfo& Point(int index) { return *FindComponents<MissionInfo>()[index]; }

    void Tap3D(const Button3D& button) {
        ClickAt(button.ScreenRect().Center());
        Run(0.9s);
    }
};

TEST_F(PlayMissionScreen, TheBackKeyGoesFromGlobeToCardsToCampaignsToTitle) {
    OpenNorth();
    ClickText("Globe");
    for (const char* shown : {"Sortie 1", "Choose a campaign"}) {
        Tap(Key::Escape);
        RunFrames();
        EXPECT_TRUE(Shows(shown));
    }
    FocusCard(*this, "South");
    ClickText("South");
    EXPECT_TRUE(Shows("Choose a campaign")) << "a locked campaign does not open";
    Tap(Key::Escape);
    WaitForScene(*this, "TitleScreen");

    // With a single survival campaign the list of campaigns is skipped, so one Escape leads from
    // the cards to the title.
    ChooseMode(*this, "Survival");
    EXPECT_TRUE(Shows("Sortie 21")) << "the only campaign opens by itself";
    Tap(Key::Escape);
    WaitForScene(*this, "TitleScreen");
}

TEST_F(PlayMissionScreen, TheGlobeViewCanBeSwitchedOffRemotely) {
    OpenNorth();
    EXPECT_TRUE(Shows("Globe"));
    WriteDataFile("remote-config.json", R"({"globe_view_enabled": "false"})");
    Restart();
    BootToMenu(*this);
    ChooseMode(*this, "Campaign");
    ChooseCampaign(*this, "North");
    EXPECT_TRUE(Shows("Sortie 1"));
    EXPECT_FALSE(Shows("Globe"));
}

TEST_F(PlayMissionScreen, AModeWithNothingToFlyLeadsBackToTheTitle) {
    ClickText("Landing");
    // The screen must be seen to open before the way back is awaited; otherwise a click that did
    // nothing would pass too, since the title is showing from the start.
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "MissionScreen"; }, 5s));
    WaitForScene(*this, "TitleScreen");
    EXPECT_TRUE(Shows("Campaign"));
}

TEST_F(PlayMissionScreen, AStoredCampaignThatTheModeLacksGivesWayToItsFirst) {
    // The first name is nowhere in the catalogue, and the second is there but belongs to survival.
    // Both must end at North, in the cards and in the player's stored key.
    for (const char* stored : {"Withdrawn", "Endless"}) {
        ContainerPlayers::CurrentSelected()->currentCampaign = stored;
        StateKeeper::Instance().cameFromStartMenu = false;
        Scenes::Load("MissionScreen");
        Run(0.5s);
        EXPECT_TRUE(Shows("Sortie 2")) << stored;
        EXPECT_EQ(ContainerPlayers::CurrentSelected()->CampaignKey(), "North");
    }
}

TEST_F(PlayMissionScreen, LockedUnearnedAndComingMissionsAreNotChosen) {
    OpenNorth();
    FocusCard(*this, "Sortie 2");
    ClickText("Sortie 2");
    Run(3s);
    EXPECT_EQ(Scenes::ActiveName(), "MissionScreen");

    Complete(901, 3);
    Scenes::Load("MissionScreen");
    Run(0.5s);
    WaitOutTheHold(*this);
    // The one window is for 902, whose prerequisite is now met. 904 names 901 as well but wants
    // five stars, so it adds none.
    EXPECT_EQ(CloseAnnouncements(*this), 1) << "four stars do not earn the extra mission";
    FocusCard(*this, "Sortie 5");
    ClickText("Sortie 4");
    EXPECT_TRUE(Shows("five stars"));
    Run(0.6s);
    Tap(Key::Escape);
    EXPECT_FALSE(Shows("five stars"));
    ClickText("Sortie 5");
    EXPECT_TRUE(Shows("Sortie 5 cannot be flown yet"));
}

TEST_F(PlayMissionScreen, ARentedMissionIsPaidOnceAndNotWithoutCoins) {
    OpenNorth();
    FocusCard(*this, "Sortie 2");
    ClickText("Sortie 3");
    EXPECT_TRUE(Shows("You need 2 more"));
    Tap(Key::Escape);
    ZarvelIAP::Instance().GiveCoins(5);
    RunFrames();
    ChooseMission(*this, "Sortie 3");
    // The player had no coins, so 0 + 5 - 2 leaves 3: the rent was taken once.
    EXPECT_EQ(ZarvelIAP::Instance().GetCoinAmount(), 3);
    EXPECT_EQ(ContainerPlayers::CurrentSelected()->NextMissionID(), 903);

    Tap(Key::Escape);
    WaitForScene(*this, "MissionScreen");
    EXPECT_TRUE(Shows("Rented"));
    EXPECT_EQ(FindComponent<ZVUI::UIListHorizontalLayout>()->SeletedIndex(), 2);
}

TEST_F(PlayMissionScreen, TheArrowsFocusTheCardThatTheyBringToTheMiddleAndATapThereChoosesIt) {
    // 901 has to be completed before the screen opens, or 902 would be locked and the last tap
    // could not lead to the hangar.
    Complete(901, 3);
    OpenNorth();
    CloseAnnouncements(*this);
    const auto& row = Find<ZVUI::UIListHorizontalLayout>("Carousel/View/CardRow/List");
    Click("ScrollLeft");
    Run(1s);
    EXPECT_EQ(row.SeletedIndex(), 0) << "nothing comes before the first";
    Click("ScrollRight");
    Run(1s);
    ASSERT_EQ(row.SeletedIndex(), 1);
    ClickText("Sortie 2");
    WaitForScene(*this, "HangarScreen");
    EXPECT_EQ(ContainerPlayers::CurrentSelected()->NextMissionID(), 902);
}

TEST_F(PlayMissionScreen, EachDifficultyHasItsOwnColourOnTheCardsAndOnTheGlobe) {
    OpenNorth();
    // Keyed by the label, so cards of one difficulty fall together: 901 and 904 both leave it at
    // the default, which turns five cards into four entries. For a repeated label emplace keeps
    // the first colour.
    std::map<std::string, Color> colours;
    for (const Ref<MissionLayoutListItem>& card : FindComponents<MissionLayoutListItem>())
        colours.emplace(card->difficultyText->text, card->difficultyText->color);
    ASSERT_EQ(colours.size(), 4) << "easy, medium, hard, extreme";
    // Tuples bring the ordering that a set needs. Two labels with the same colour would leave
    // fewer than 4 entries; alpha is not compared.
    std::set<std::tuple<float, float, float>> distinct;
    for (const auto& [name, colour] : colours) distinct.emplace(colour.r, colour.g, colour.b);
    EXPECT_EQ(distinct.size(), 4);

    ClickText("Globe");
    Run(2s);
    EXPECT_EQ(Point(0).progressTxt->color, colours.at(Point(0).progressTxt->text));
    EXPECT_EQ(Point(4).progressTxt->text, "Coming soon");
    EXPECT_NE(Point(4).progressTxt->color, colours.at("Extreme")) << "a coming mission shows no difficulty";
}

TEST_F(PlayMissionScreen, ThePinsAreNamedAndOnlyThoseFacingTheViewerShow) {
    OpenNorth();
    Run(6s);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Point(i).pinName->text(), Format("Sortie {0}", i + 1));
        EXPECT_EQ(Point(i).pinName->TheMesh->Layout().lineCount, 1) << "short names stand on one line";
    }
    EXPECT_TRUE(Point(0).spotRend->IsEnabled()) << "the focused point faces the viewer";
    // Half a turn takes the first point to the far side and the opposite turn brings it back, so
    // marker and name must follow the angle both ways.
    Find<RotateDragSphere>().Rotate(180, 0);
    RunFrames(2);
    EXPECT_FALSE(Point(0).spotRend->IsEnabled());
    EXPECT_FALSE(Point(0).pinName->TheMesh->IsEnabled());
    Find<RotateDragSphere>().Rotate(-180, 0);
    RunFrames(2);
    EXPECT_TRUE(Point(0).pinName->TheMesh->IsEnabled());
}

TEST_F(PlayMissionScreen, NoPinShowsUnderTheCardsOrTheHeaderOnAnyShapeOfScreen) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2560, 1080}}) {
        Screen::SetNextSize(width, height);
        Restart();
        BootToMenu(*this);
        OpenNorth();
        Run(6s);
        const Rect cards = Find<UiRect>("Carousel/View/CardRow").ScreenRect();
        const Rect header = Find<UiRect>("Carousel/View/Header").ScreenRect();
        int shown = 0;
        for (const Ref<MissionInfo>& point : FindComponents<MissionInfo>()) {
            // Pins that are switched off may lie anywhere, even under the cards, so they are
            // passed over. Counting the others keeps the test from passing on a globe that shows
            // no pin at all.
            if (!point->spotRend->IsEnabled()) continue;
            ++shown;
            const Vec2 dot = Vec2(Camera::Main()->WorldToScreen(point->Owner().Position()));
            EXPECT_FALSE(cards.Contains(dot)) << width << "x" << height;
            EXPECT_FALSE(header.Contains(dot)) << width << "x" << height;
        }
        EXPECT_GE(shown, 1) << "the focused pin stays in the open";
    }
}

TEST_F(PlayMissionScreen, TheGlobeComesToRestWithTheFocusedPointAtItsSpotOnEveryShapeOfScreen) {
    for (const auto& [width, height] : {std::pair{1024, 768}, {2560, 1080}}) {
        Screen::SetNextSize(width, height);
        StateKeeper::Instance().SetGameMode(StateKeeper::gameMode::SURVIVAL);
        Scenes::Load("MissionScreen");
        Run(6s);
        EXPECT_FALSE(Find<RotateDragSphere>().IsCentering());
        // The spot lies a quarter of the way across and at six tenths of the height: (256, 460.8)
        // on 1024 x 768 and (640, 648) on 2560 x 1080, met to within 2 pixels.
        EXPECT_LT(Distance(Vec2(Camera::Main()->WorldToScreen(Point(0).Owner().Position())),
                           Screen::Size() * Vec2(0.25f, 0.6f)),
                  2);
        // A point on the far side of the globe can fall on the same pixel, so the depth is checked
        // separately.
        EXPECT_LT(Point(0).Owner().Position().z, 0);
    }
}

TEST_F(PlayMissionScreen, OnTheGlobeOnlyAnOpenDialogOfAnOpenMissionChooses) {
    OpenNorth();
    ClickText("Globe");
    Run(2s);
    Tap3D(*Point(1).mapSpot);
    Tap3D(*Point(1).selectMissison);
    EXPECT_TRUE(Shows("Locked"));
    Tap3D(*Point(2).mapSpot);
    EXPECT_FALSE(Point(1).IsShowingDialog());
    Tap3D(*Point(2).selectMissison);
    EXPECT_TRUE(Shows("You need 2 more"));
    Tap(Key::Escape);

    Click("NextPoint");
    EXPECT_TRUE(Point(2).IsShowingDialog()) << "locked points are passed over";
    Click("NextPoint");
    Run(2s);
    // This tap leaves the first point's dialog closed, and the later tap on the same spot opens it
    // again. In between, a tap where the dialog's button would be must not start the mission.
    Tap3D(*Point(0).mapSpot);
    Tap3D(*Point(0).selectMissison);
    Run(1s);
    ASSERT_EQ(Scenes::ActiveName(), "MissionScreen") << "a closed dialog's button";

    Tap3D(*Point(0).mapSpot);
    Run(2s);
    // The locked second point is moved to where the first dialog's button is drawn, so that one
    // click falls on both. The button has to win, or 901 would not be the mission chosen.
    const Vec2 button = Point(0).selectMissison->ScreenRect().Center();
    Point(1).Owner().SetPosition(Camera::Main()->ScreenToWorld({button, 62}));
    RunFrames(2);
    ASSERT_TRUE(Point(1).mapSpot->ScreenRect().Contains(button));
    ClickAt(Point(0).selectMissison->ScreenRect().Center());
    // An Escape pressed while the choice is already loading must not take it back.
    Tap(Key::Escape);
    EXPECT_TRUE(Shows("Loading"));
    Run(1.1s);
    EXPECT_EQ(Scenes::ActiveName(), "HangarScreen");
    EXPECT_EQ(ContainerPlayers::CurrentSelected()->NextMissionID(), 901);
}

TEST_F(PlayMissionScreen, SteppingThroughAGlobeOfLockedPointsOpensNothing) {
    // Completing North opens South, whose single mission still waits for 905. That leaves no open
    // point to stop at, so a step in either direction has to end without finding one.
    ContainerPlayers::CurrentSelected()->campaignsCompleted.push_back("North");
    OpenNorth();
    ClickText("Globe");
    Click("PreviousPoint");
    Tap(Key::Escape);
    Tap(Key::Escape);
    ChooseCampaign(*this, "South");
    ClickText("Globe");
    Click("NextPoint");
    Click("PreviousPoint");
    EXPECT_FALSE(Point(0).IsShowingDialog());
}

TEST_F(PlayMissionScreen, AircraftAndThenMissionsAreAnnouncedOnceEach) {
    // Mission 4 is not in this catalogue; its result is stored for the aircraft that it unlocks.
    // 901 with five stars opens both 902 and 904, hence the two mission windows further down.
    Complete(4, 0);
    Complete(901, Player::FiveStarRank);
    ChooseMode(*this, "Campaign");
    EXPECT_TRUE(Shows("New aircraft unlocked"));
    ClickAt({640, 360});
    EXPECT_TRUE(Shows("New aircraft unlocked")) << "too early";
    Run(1.2s);
    Tap(Key::Escape);
    EXPECT_TRUE(Shows("Sortie 2"));
    EXPECT_EQ(CloseAnnouncements(*this), 2);
    EXPECT_TRUE(Shows("Choose a campaign"));

    Restart();
    BootToMenu(*this);
    ChooseMode(*this, "Campaign");
    EXPECT_EQ(CloseAnnouncements(*this), 0);
}

/// The window shades the screen and puts a halo behind the aircraft, both placed in fractions of the screen.
TEST_F(PlayMissionScreen, TheAircraftsWindowShadesTheScreenAndHasAHaloBehindIt) {
    Complete(4, 0);
    ChooseMode(*this, "Campaign");
    ASSERT_TRUE(Shows("New aircraft unlocked"));
    Run(1s);
    // Each window has its own; only the aircraft's shows.
    const auto shown = [&](const char* layer) -> const SpriteNode& {
        const Object& sprites = Named(layer);
        const SpriteNode* found = nullptr;
        for (int i = 0; i < sprites.ChildCount(); ++i)
            if (const Ref<SpriteNode> sprite = sprites.Child(i).Get<SpriteNode>(); sprite && !sprite->hidden) {
                EXPECT_FALSE(found) << layer;
                found = sprite.Get();
            }
        // The lambda returns a reference, so with nothing found it has to throw; googletest's
        // ASSERT macros work only in functions that return void. The last check of this test
        // counts on the throw.
        if (!found) throw std::runtime_error(std::string(layer) + " shows nothing");
        return *found;
    };
    // position is where the pivot sits, so the corner lies pivot times size before it: a sprite
    // 100 wide at x 300 with pivot 0.5 starts at 250.
    const auto rect = [](const SpriteNode& sprite) {
        const Vec2 size = sprite.size * sprite.scale, corner = sprite.position - sprite.pivot * size;
        return Rect{corner.x, corner.y, size.x, size.y};
    };
    const Vec2 screen = Screen::Size();
    const SpriteNode& shading = shown("Sprites/Shade");
    const Rect shade = rect(shading), halo = rect(shown("Sprites/Halo"));
    EXPECT_EQ(shade.Min(), Vec2(0, 0));
    EXPECT_EQ(shade.Size(), screen);
    EXPECT_FLOAT_EQ(shading.color.a, 0.2f);
    // Both sides are measured by the screen's height, which keeps the halo square on a wide
    // screen. With a height of 720 it is 561.6 each way, centred at y 338.4.
    EXPECT_NEAR(halo.Size().x, 0.78f * screen.y, 0.5f);
    EXPECT_NEAR(halo.Size().y, 0.78f * screen.y, 0.5f);
    EXPECT_NEAR(halo.Center().x, screen.x / 2, 0.5f);
    EXPECT_NEAR(halo.Center().y, 0.47f * screen.y, 0.5f);
    EXPECT_EQ(CloseAnnouncements(*this), 1);
    EXPECT_THROW(shown("Sprites/Halo"), std::runtime_error) << "closed with its window";
}

using PlayUnlocks = Game;

TEST_F(PlayUnlocks, AWindowClosedByBackDoesNotCallBackAgainOnATap) {
    BootInto("test/MenuScreens");
    RunFrames(2);
    int calls = 0;
    // Back is tried soon after the window opens and well after. Each round must call back once and
    // the later tap must add nothing: 1 + 1 = 2, where a repeated call would give 3 or 4.
    for (const auto shownFor : {0.2s, 1.5s}) {
        Find<NewContentWindow>("Sprites").Show([&] { ++calls; });
        Run(shownFor);
        Find<NewContentWindow>("Sprites").Back();
        Run(1.5s);
        ClickAt({640, 360});
    }
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Find<MInfoSelector>().getMInfos().Count(), 1);
}

TEST_F(PlayUnlocks, AnExtraMissionThatCanBeEarnedIsPointedOutOncePerRun) {
    Boot();
    ContainerPlayers::CurrentSelected()->missionsState[900] = {900, Player::MissionData::State::Completed};
    // Both loads belong to one run, so the note that the mission has been pointed out must outlive
    // the scene; kept in the scene, it would let the message appear twice.
    for (const bool expected : {true, false}) {
        Scenes::Load("test/MenuScreens");
        RunFrames(3);
        EXPECT_EQ(bool(Shows("five stars")), expected);
    }
}

TEST_F(PlayUnlocks, TheGlobeShowsSurvivalAndFreeFlightByTheModesOwnPointsAndFliesTheOneTapped) {
    BootToMenu(*this);
    // Survival has to come last, because the loop breaks there with the globe still open for the
    // taps below. std::string makes the comparison with the mode's name go by content and not by
    // address.
    for (const std::string mode : {"Free flight", "Survival"}) {
        SCOPED_TRACE(mode);
        ChooseMode(*this, mode);
        ChooseCampaign(*this, "");
        ClickText("Globe");
        Run(2s);
        const Ref<MInfoContainer> points = Find<MInfoSelector>().Built();
        ASSERT_TRUE(points);
        const Campaign& campaign = *GameContentController::GetFirstCampaign();
        // A fatal check, because the loop below uses one index for both lists, which must agree in
        // number and order.
        ASSERT_EQ(points->GetInfos().Count(), campaign.missions.Count());
        for (int i = 0; i < campaign.missions.Count(); ++i)
            EXPECT_EQ(points->GetInfos()[i]->record.mission->missionID, campaign.GetMissionsList()[i]->missionID);
        if (mode == "Survival") break;
        Tap(Key::Escape);
        Tap(Key::Escape);
        WaitForScene(*this, "TitleScreen");
    }
    MissionInfo& first = *Find<MInfoSelector>().Built()->GetInfos()[0];
    // Copied now, since the point belongs to a scene that is left once the mission is chosen.
    const int chosen = first.record.mission->missionID;
    ClickAt(first.mapSpot->ScreenRect().Center());
    Run(0.9s);
    ClickAt(first.selectMissison->ScreenRect().Center());
    Run(2s);
    EXPECT_EQ(Scenes::ActiveName(), "HangarScreen");
    EXPECT_EQ(ContainerPlayers::CurrentSelected()->NextMissionID(), chosen);
}

TEST_F(PlayUnlocks, EveryCampaignOfTheCatalogueHasOneReachablePointForEachMission) {
    Boot();
    for (const Ref<Campaign>& campaign : GameContentController::GetContent()->AllCampaigns()) {
        ASSERT_TRUE(campaign->infoContainerTemplate) << campaign->campaign_name;
        const List<MInfo>& points = campaign->infoContainerTemplate->Get<MInfoContainer>()->missionInfos;
        EXPECT_EQ(points.Count(), campaign->missions.Count()) << campaign->campaign_name;
        // The limit holds on either side and includes 45 itself; the -40 of the first fixture's
        // single point would pass.
        for (const MInfo& point : points) EXPECT_LE(std::abs(point.place.x), 45) << campaign->campaign_name;
    }
}

}  // namespace

}  // namespace talvoran
