// Every screen in every language: no marker for a missing text, no character without a glyph, and no text that
// leaves its box, its panel or button, or runs into another.

#include <algorithm>
#include <set>

#include "engine/scene/Scenes.h"
#include "engine/system/Screen.h"
#include "engine/ui/ShownText.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/canvas/Toggle.h"
#include "engine/ui/canvas/UiRect.h"
#include "engine/ui/sprites/Sprites.h"
#include "game/app/StateKeeper.h"
#include "game/content/Campaign.h"
#include "game/content/GameContentController.h"
#include "game/flight/PlaneManager.h"
#include "game/localization/Localization.h"
#include "game/menus/globe/MissionInfo.h"
#include "game/menus/lists/UIListHorizontalLayout.h"
#include "game/menus/selection/Loading.h"
#include "game/menus/selection/MissionLayoutListItem.h"
#include "game/missions/landing/LandingManager.h"
#include "game/missions/results/EndMission.h"
#include "game/missions/survival/SurvivalManager.h"
#include "game/weapons/WeaponManager.h"
#include "support/Menus.h"
#include "support/Sortie.h"

namespace talvoran {

namespace {

std::string Describe(const Rect& rect) {
    return fmt::format("({:.0f}, {:.0f}) {:.0f} x {:.0f}", rect.x, rect.y, rect.width, rect.height);
}

/// Whether `inner` lies in `outer`, give or take a pixel.
bool Within(const Rect& inner, const Rect& outer) {
    constexpr float Slack = 1;
    return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack && inner.Max().x <= outer.Max().x + Slack &&
           inner.Max().y <= outer.Max().y + Slack;
}

bool ShowsPicture(const Object& object) {
    // An image that is switched off or has no picture does not count, so the search for a panel
    // goes on to the parents above it.
    const Ref<Image> image = object.Get<Image>();
    return image && image->IsEnabled() && image->picture;
}

/// The panel or button that a canvas text stands on: the nearest of its parents that shows a picture. A text that runs
/// past in a mask, as in a scroll view, has none.
Ref<Object> BackingOf(const Object& text) {
    for (Ref<Object> above = text.Parent(); above; above = above->Parent()) {
        // The mask is asked about first, so an object that has both a mask and a picture ends the
        // search without a panel.
        if (above->Get<Mask>()) return {};
        if (ShowsPicture(*above)) return above;
    }
    return {};
}

/// What a text belongs to, among the texts that must keep out of each other's way: the panel or button of a canvas
/// text, or else its canvas, and the parent of any other.
Ref<Object> GroupOf(const ShownText& shown) {
    if (!shown.object) return {};
    // Texts of the world and of sprites are not canvas texts, so their direct parent is their
    // group. A canvas text goes up to the nearest picture or canvas.
    if (!shown.object->Get<Text>()) return shown.object->Parent();
    for (Ref<Object> above = shown.object->Parent(); above; above = above->Parent())
        if (ShowsPicture(*above) || above->Get<Canvas>()) return above;
    return {};
}

bool Overlap(const ShownText& one, const ShownText& other) {
    constexpr float Slack = 1.5f;
    const Rect both = Intersection(one.letters, other.letters);
    // The shared area must exceed the slack both ways: a strip of 40 by 1 pixels passes. A text
    // without a group clashes with none, and asking for the group first keeps two such texts from
    // matching each other.
    return both.width > Slack && both.height > Slack && GroupOf(one) && GroupOf(one) == GroupOf(other);
}

struct Fault {
    std::string kind;  ///< what makes it the same fault in another frame
    std::string detail;
};

// Collects every fault instead of stopping at the first. A text without an object is checked for
// markers, glyphs, split words and its box, but not against a panel, as it has none to look up.
std::vector<Fault> FaultsOf(const ShownText& shown) {
    std::vector<Fault> faults;
    if (shown.text.find("[!]") != std::string::npos || shown.text.find("[String not found]") != std::string::npos)
        faults.push_back({"marker", "is the marker of a missing text"});
    for (const char32_t character : shown.missing) {
        // The code is padded to four hexadecimal digits and serves as the kind too, so two missing
        // characters of one text are two separate faults.
        const std::string code = fmt::format("U+{:04X}", std::uint32_t(character));
        faults.push_back({code, "has no glyph for " + code});
    }
    if (shown.splitsWord) faults.push_back({"split", "breaks a word for want of room"});
    // A box without width sets no limit.
    if (shown.box.width > 0 && !Within(shown.letters, shown.box))
        faults.push_back({"box", "spills out of its box " + Describe(shown.box) + ": " + Describe(shown.letters)});
    if (!shown.object) return faults;

    std::optional<Rect> backing;
    // A sprite text takes its parent's rectangle, brought to the screen, provided that it has a
    // width. A canvas text takes the panel found above it. For other texts `backing` stays empty
    // and the check is skipped.
    if (const Ref<SpriteText> sprite = shown.object->Get<SpriteText>()) {
        if (sprite->parent && sprite->parent->Size().x > 0)
            backing = sprite->parent->ToScreen().Bounds(RectBetween({}, sprite->parent->Size()));
    } else if (const Ref<Object> panel = shown.object->Get<Text>() ? BackingOf(*shown.object) : Ref<Object>()) {
        backing = panel->Get<UiRect>()->ScreenRect();
    }
    if (backing && !Within(shown.letters, *backing))
        faults.push_back({"panel", "spills out of its panel " + Describe(*backing) + ": " + Describe(shown.letters)});
    return faults;
}

/// A language, and the size of the window.
struct Setting {
    const char* language;
    // These defaults are the usual window, and the test names mention the size just where it
    // differs.
    int width = 1280, height = 720;
};

void PrintTo(const Setting& setting, std::ostream* out) {
    *out << setting.language << ' ' << setting.width << 'x' << setting.height;
}

class PlayLanguages : public Sortie, public testing::WithParamInterface<Setting> {
public:
    // The language and the window size are put in place before the restart, so that the game
    // starts with them. The suites derived from this one get the same start.
    PlayLanguages() {
        WriteDataFile("prefs.json", fmt::format(R"({{"language": "{}"}})", GetParam().language));
        options.width = GetParam().width;
        options.height = GetParam().height;
        Restart();
    }

    void WalkThroughTheGame();

    /// Checks every text on the screen, and reports each fault once.
    void Look(const std::string& screen) {
        // The texts of all four kinds are gathered in one list before anything is compared, so
        // that clashes between different kinds are found as well.
        std::vector<ShownText> texts;
        for (const auto& kit : {WorldTexts(), SpriteTexts(), CanvasTexts(), ImmediateGuiTexts()})
            texts.insert(texts.end(), kit.begin(), kit.end());
        for (const ShownText& shown : texts) {
            std::vector<Fault> faults = FaultsOf(shown);
            for (const ShownText& other : texts)
                if (&other < &shown && Overlap(shown, other))
                    faults.push_back(
                        {"overlap " + PathOf(other), "runs into \"" + other.text + "\" (" + PathOf(other) + ")"});
            Report(screen, shown, faults);
        }
    }

    /// Looks again and again for a while.
    void Watch(const std::string& screen, Duration time, Duration every = 0.25s) {
        // Time passes before each look, so the moment of the call itself is not checked. By
        // default 3 s give 12 looks, and a remainder counts as a full step: 0.6 s give three.
        for (Duration left = time; left > 0s; left -= every) {
            Run(every);
            Look(screen);
        }
    }

    /// Looks every half second until the condition holds.
    [[nodiscard]] bool WatchUntil(const std::string& screen, const std::function<bool()>& condition, Duration limit) {
        // Thirty frames are half a second at 60 frames a second. The condition is asked after the
        // look, and just on those frames, so it can be noticed up to half a second late, but the
        // screen has been checked by then.
        return RunUntil([&] { return Time::FrameCount() % 30 == 0 && (Look(screen), condition()); }, limit);
    }

    void LookAfter(const std::string& object, const std::string& screen, Duration wait = 0.5s) {
        Click(object);
        Run(wait);
        Look(screen);
    }

    /// Opens the missions of each campaign in turn, every one of them open for the while, and comes back from each.
    void InEveryCampaign(const std::function<void(const std::string& name)>& look) {
        // A copy of the player's real list. Marking every campaign as completed opens them all,
        // and the copy is put back after the last one.
        const List<std::string> completed = Profile().campaignsCompleted;
        for (const Ref<Campaign>& campaign : GameContentController::GetContent()->campaigns)
            Profile().campaignsCompleted.push_back(campaign->campaign_name);
        ChooseMode(*this, Localization::GlobalStr("MENU_CAMPAIGN"));
        for (int index = 0; index < FindComponent<ZVUI::UIListHorizontalLayout>()->Count(); ++index) {
            CloseAnnouncements(*this);
            // The list is looked up anew on every round, as the missions have been opened and left
            // in between.
            const std::string name = FindComponent<ZVUI::UIListHorizontalLayout>()->GetItemAt(index)->title->text;
            ChooseCampaign(*this, name);
            // The callback must leave the missions on the screen, since the Back button is clicked
            // right after it.
            look(name);
            Click("Back");
            Run(1s);
        }
        Profile().campaignsCompleted = completed;
    }

    /// Brings each card of the row to the middle in turn, and leaves the first there. Returns its title.
    std::string LookAlongTheRow(const std::string& screen) {
        const Ref<ZVUI::UIListHorizontalLayout> row = FindComponent<ZVUI::UIListHorizontalLayout>();
        std::vector<std::string> titles;
        titles.reserve(row->Count());
        // The titles are collected before the row moves, because the cards are then focused by
        // title.
        for (int card = 0; card < row->Count(); ++card) titles.push_back(row->GetItemAt(card)->title->text);
        // Starts at the second card and takes the first last: a row of A, B and C is looked at as
        // B, C, A and stays on A. The row must hold at least one card.
        for (const std::string& title : std::vector(titles.begin() + 1, titles.end())) {
            FocusCard(*this, title);
            Look(screen);
        }
        FocusCard(*this, titles.at(0));
        Look(screen);
        return titles[0];
    }

    void WatchTheBriefing(const std::string& mission) {
        const std::string chooseAircraft = Localization::GlobalStr("HANG_CHOOSE_AIRCRAFT");
        // The prompt to choose an aircraft marks the end of the briefing, which is checked all the
        // while it runs.
        ASSERT_TRUE(WatchUntil(
            "the briefing of " + mission, [&] { return bool(Shows(chooseAircraft)); }, 90s));
        Run(0.6s);
    }

    /// From the weapons store into the mission's scene, through the question about boosting and the loading screen,
    /// where it shows each of the tips that later visits would show.
    void TakeOffAndLoad(bool everyTip) {
        if (Find<Toggle>("BoostSwitch").IsOn()) Click("BoostSwitch");
        Click("TakeOff");
        // The question does not come up every time, so it is answered just where it shows.
        if (Shows(Localization::GlobalStr("BOOST_WEAPONS_WARN"))) {
            Look("the question about boosting");
            ClickText(Localization::GlobalStr("MENU_YES"));
        }
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "LoadingScreen"; }, 10s));
        Run(1s);
        Look("the loading screen");
        if (everyTip)
            for (const std::string& tip : MissionManager::Instance()->GetTips()) {
                Find<Loading>().text->text = tip;
                RunFrames();
                Look("the loading screen");
            }
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() != "LoadingScreen"; }, 30s));
    }

    /// From the end of a mission, through any ending, its results and the plea for a rating, back to the missions.
    /// The landing's autopilot has the aircraft down; its score is read and closed.
    void TouchDownAndLeave(const std::string& mission) {
        // The landing is not flown: the manager is told directly that the aircraft has arrived,
        // and the score is then watched for 5 s.
        Find<LandingManager>().ReachedFinal();
        Watch(mission + ", down", 5s);
        Click("CloseScore");
        WaitForScene(*this, "MissionScreen");
    }

    void SeeTheResults(const std::string& mission) {
        const std::string screen = "the results of " + mission;
        // Not every mission has an ending. Where there is one, its closing prompt is awaited and
        // the middle of the screen is clicked to reach the results.
        if (EndMission::Instance() && EndMission::Instance()->endGame) {
            const std::string touch = Localization::GlobalStr("ING_TOUCH");
            ASSERT_TRUE(WatchUntil(
                "the ending after " + mission, [&] { return bool(Shows(touch)); }, 90s));
            ClickAt(Screen::Size() / 2.f);
        }
        // The results may close by themselves, so being back at the missions counts too. PointOn
        // throws while the prompt cannot be pointed at, which here just means not yet.
        const auto canGoOn = [this] {
            if (Scenes::ActiveName() == "MissionScreen") return true;
            try {
                PointOn("Proceed/Prompt");
                return true;
            } catch (const std::exception&) {
                return false;
            }
        };
        ASSERT_TRUE(WatchUntil(screen, canGoOn, 60s));
        Run(0.5s);
        Look(screen);
        // Asked again, since the scene may have changed during the half second above.
        if (Scenes::ActiveName() != "MissionScreen") Click("Proceed/Prompt");
        // The plea does not always appear; without it the walk goes straight on to the missions.
        if (Object::Find("RateLater")) {
            Run(1s);
            Look("the plea for a rating");
            Click("RateLater");
        }
        WaitForScene(*this, "MissionScreen");
        Look("the missions, after " + mission);
    }

private:
    static std::string PathOf(const ShownText& shown) {
        return shown.object ? shown.object->Path() : "the immediate GUI";
    }

    void Report(const std::string& screen, const ShownText& shown, const std::vector<Fault>& faults) {
        std::string message;
        for (const Fault& fault : faults)
            if (reported.insert(PathOf(shown) + '\n' + fault.kind).second) message += "\n    " + fault.detail;
        if (!message.empty())
            ADD_FAILURE() << GetParam().language << ", " << screen << ": \"" << shown.text << "\" (" << PathOf(shown)
                          << ")" << message;
    }

    // Lives as long as the fixture, so each test starts with an empty record.
    std::set<std::string> reported;
};

/// The windows on a screen of another shape hold the same texts, but sprite layers scale with the screen's height.
class PlayScreenShapes : public PlayLanguages {};

// Both suites take the same walk; the second fixture exists so that it can run with its own
// languages and window sizes.
TEST_P(PlayLanguages, TheScreensOnTheWayThroughTheGameShowEveryTextWhole) { WalkThroughTheGame(); }
TEST_P(PlayScreenShapes, TheScreensOnTheWayThroughTheGameShowEveryTextWhole) { WalkThroughTheGame(); }

// One long session in the order in which a player meets the screens. Each step starts from where
// the last one ended, so a click added or left out shifts all that follows. Just the three other
// modes at the end start from a restart.
void PlayLanguages::WalkThroughTheGame() {
    Boot();
    Run(1s);
    Look("the welcome");
    LookAfter("FirstOptions", "the first options");
    Tap(Key::Escape);
    Run(0.5s);
    LookAfter("Begin", "the choice of controls");
    Click("ChooseTouch");
    WaitForScene(*this, "Tut1");
    // The limit of ten ends the loop if the button never goes away. It is looked for again after
    // the watch, because a lesson may finish by itself in those 3 s.
    for (int lesson = 1; Object::Find("SkipStep") && lesson < 10; ++lesson) {
        Watch(fmt::format("lesson {} of the tutorial", lesson), 3s);
        if (Object::Find("SkipStep")) Click("SkipStep");
    }
    WaitForScene(*this, "TitleScreen");
    Run(1s);
    Look("the title");

    LookAfter("OptionsButton", "the options");
    for (const auto& [button, screen] : {std::pair{"Graphics", "the choice of graphics"},
                                         {"Language", "the choice of language"},
                                         {"AboutButton", "about the game"},
                                         {"Reset", "the question to reset all profiles"}}) {
        LookAfter(button, screen);
        Tap(Key::Escape);
        Run(0.5s);
    }
    Tap(Key::Escape);
    Run(0.5s);
    LookAfter("Credits", "about the game, from the title");
    Tap(Key::Escape);
    LookAfter("Quit", "the question to quit");
    Tap(Key::Escape);
    LookAfter("Slot1", "the profiles");
    LookAfter("Slot1/Delete", "the question to delete a profile");
    Tap(Key::Escape);
    Click("Slot0");
    Click("AccountButton");
    Watch("signing in", 2s);
    LookAfter("AccountButton", "the account");
    LookAfter("Achievements", "the achievements");
    for (int closing = 0; closing < 2; ++closing) {  // the list, then the account's menu
        Tap(Key::Escape);
        Run(0.5s);
    }

    // A minute after start-up, the mission screen opens under the game's own interstitial.
    frameTime = 0.1;
    while (Time::Real() < 61) Run(1s);
    // Back to normal steps before anything is watched again, because WatchUntil takes 30 frames
    // for half a second.
    frameTime = 1.0 / 60;
    Click("Campaign");
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "MissionScreen" && HouseAdShowing(); }, 10s));
    Run(1s);
    for (int page = 1; page <= 4; ++page) {
        Look(fmt::format("page {} of the house ad", page));
        Click("NextPage");
        Run(0.5s);
    }
    WaitForScene(*this, "MissionScreen");
    // The number of announcements is not fixed, so this goes on while the prompt to touch is
    // showing.
    for (int shown = 1; Shows(Localization::GlobalStr("ING_TOUCH")); ++shown) {
        Look(fmt::format("announcement {}", shown));
        CloseAnnouncements(*this);
    }
    const std::string campaign = LookAlongTheRow("the campaigns");
    ClickText(campaign);
    Run(1s);
    const std::string mission = LookAlongTheRow("the missions of " + campaign);
    Click("GlobeButton");
    Watch("the globe", 2s);
    for (int point = 0; point < 3; ++point) {
        Click("NextPoint");
        Watch("the globe", 1s);
    }
    Click("CardsButton");
    Run(1s);

    ChooseMission(*this, mission);
    WatchTheBriefing(mission);
    for (const AirplaneInfo& aircraft : PlaneManager::Instance()->airplanesInfos) {
        ShowAircraft(*this, aircraft.pName);
        Look("the aircraft store, at the " + aircraft.pName);
        // The description is looked at while the pointer is held down on the ticker, so the
        // release comes after the look.
        PressPointer(PointOn("Ticker"));
        Run(0.3s);
        Look("the description of the " + aircraft.pName);
        ReleasePointer();
    }
    LookAfter("Preview", "the aircraft turning round", 1s);
    Tap(Key::Escape);
    Run(1s);
    // One that a mission has yet to open, and one that costs more than the player has.
    for (const char* aircraft : {"Saker", "Shrike"}) {
        ShowAircraft(*this, aircraft);
        LookAfter("Action", std::string("the answer to buying the ") + aircraft, 1s);
        Tap(Key::Escape);
        Run(0.5s);
    }
    ChooseAircraft(*this, "Kestrel");
    Look("the weapons store");
    for (int slot = 0; slot < 5; ++slot) LookAfter(fmt::format("Slot{}", slot), "the weapons store", 0.3s);
    // Loading and selling go on while the button is held, and 8 s are allowed for each slot.
    const auto holdOnEverySlot = [&](const char* button) {
        for (int slot = 0; slot < 5; ++slot) {
            Click(fmt::format("Slot{}", slot));
            PressPointer(PointOn(button));
            Run(8s);
            ReleasePointer();
        }
    };
    // Selling everything first is what brings up the question about flying unarmed. The slots are
    // then loaded again for the flight.
    holdOnEverySlot("Sell");
    LookAfter("TakeOff", "the question about flying unarmed");
    Click("Rearm");
    holdOnEverySlot("Load");
    Click("BoostSwitch");
    Watch("the weapons store, boosted", 1s);
    TakeOffAndLoad(true);

    Watch("the flight", 20s, 0.5s);
    Tap(Key::Escape);
    Look("the pause menu");
    LookAfter("OpenOptions", "the options in flight");
    Click("CloseOptions");
    LookAfter("QuitMission", "the question to leave the mission");
    Tap(Key::Escape);
    Click("Resume");
    // The continue offer, at once, after its countdown, and with a skip after the third loss. Its last panel brings an
    // interstitial, where the cool-down allows one.
    const auto skipTheAd = [&] {
        // The cool-down may hold the advertisement back, so after a second without one the walk
        // simply goes on.
        if (RunUntil(HouseAdShowing, 1s)) SkipHouseAd(*this);
    };
    GetShotDown();
    Look("the offer to go on");
    LookAfter("OtherChoices", "the other choices");
    skipTheAd();
    Click("Restart");
    Watch("the flight again", 3s, 0.5s);
    GetShotDown();
    // Long enough for the countdown of the offer to run out.
    Run(8s);
    skipTheAd();
    Look("the last offer to go on");
    Click("Restart");
    Run(3s);
    GetShotDown();
    LookAfter("OtherChoices", "the other choices, with a skip");
    skipTheAd();
    Click("Restart");
    Run(3s);
    Controller().MissionFailed();
    const std::string tryAgain = Localization::GlobalStr("ING_RETRY");
    ASSERT_TRUE(WatchUntil(
        "the failure", [&] { return bool(Shows(tryAgain)); }, 20s));
    ClickText(Localization::GlobalStr("MENU_YES"));
    Watch("the flight again", 3s, 0.5s);
    Controller().MissionInstantCompleted();
    SeeTheResults(mission);

    // Loaded directly, as the ordinary walk does not lead to this scene.
    Scenes::Load("GameOver");
    WaitForScene(*this, "GameOver");
    Look("the end of the game, when the aircraft has vanished");

    for (const std::string mode : {"Survival", "FreeFlight", "Landing"}) {
        SCOPED_TRACE(mode);
        Restart();
        BootToMenu(*this);
        Click(mode);
        WaitForScene(*this, "MissionScreen");
        const std::string first = LookAlongTheRow("the missions of the mode " + mode);
        ChooseMission(*this, first);
        WatchTheBriefing(first);
        ChooseAircraft(*this, "Kestrel");
        TakeOffAndLoad(true);
        Watch(first + " in flight", 20s, 0.5s);
        Tap(Key::Escape);
        Look(first + ", paused");
        Tap(Key::Escape);
        if (mode == "Survival") {
            // The wave is declared cleared instead of being fought, and its score is closed before
            // the mission is completed below.
            Find<Survival::SurvivalManager>().WaveCleared();
            Watch(first + ", with a wave cleared", 3s);
            Click("CloseScore");
        } else if (mode == "FreeFlight") {
            GetShotDown();
            Look(first + ", after a crash");
            if (RunUntil(HouseAdShowing, 1s)) SkipHouseAd(*this);  // where the cool-down allows one
            Click("Restart");
            Run(3s);
        } else {
            TouchDownAndLeave(first);
            // A landing has already gone back to the missions, so the steps for completing a
            // mission and seeing its results must be skipped.
            continue;
        }
        Controller().MissionInstantCompleted();
        SeeTheResults(first);
    }
}

TEST_P(PlayLanguages, EveryMissionShowsEveryTextWholeInItsCardBriefingFlightAndResults) {
    BootToMenu(*this);
    const Content content = *GameContentController::GetContent();  // the catalogue outlives the scene that holds it
    InEveryCampaign([&](const std::string& name) { LookAlongTheRow("the missions of " + name); });

    using Mode = StateKeeper::gameMode;
    // The pairs hold references to the lists inside `content`, so that copy has to live as long as
    // this array.
    const std::pair<Mode, const List<Ref<Campaign>>&> modes[] = {{Mode::CAMPAIGN, content.campaigns},
                                                                 {Mode::SURVIVAL, content.survivals},
                                                                 {Mode::FREE_FLIGHT, content.freeFlights},
                                                                 {Mode::LANDING, content.landing}};
    for (const auto& [mode, campaigns] : modes)
        for (const Ref<Campaign>& campaign : campaigns)
            for (int index = 0; index < campaign->missions.Count(); ++index) {
                Mission& mission = *campaign->missions[index].As<Mission>();
                SCOPED_TRACE(mission.scene);
                // Mode, campaign and mission are set by hand in place of the clicks through the
                // menus, and before the hangar is loaded, since it opens on what is chosen there.
                StateKeeper::Instance().SetGameMode(mode);
                Profile().ChoosedCampaign(*campaign);
                Profile().SetNextMission(mission);
                Scenes::Load("HangarScreen");
                WaitForScene(*this, "HangarScreen");
                // The strings are localised before the name is read, so that the reports carry it
                // in the language under test.
                mission.LocalizeStrings();
                const std::string name = mission.missionName;
                WatchTheBriefing(name);
                // The first aircraft that suits the mission, which a player might have bought by then.
                const PlaneManager& planes = *PlaneManager::Instance();
                // Counts up to the first aircraft that meets the requirements, so every mission
                // needs one that does.
                int aircraft = 0;
                while (!mission.CheckAirplanePassRequisites(*planes.GetAirplaneCompByIndex(aircraft))) ++aircraft;
                if (aircraft == 0) {
                    ChooseAircraft(*this, "Kestrel");
                    // The tips are gone through just at the first mission of a campaign, and where
                    // the first aircraft will do.
                    TakeOffAndLoad(index == 0);
                } else {
                    ShowAircraft(*this, planes.airplanesInfos[aircraft].pName);
                    Look("the aircraft store, for " + name);
                    // The player does not own this aircraft, so it is selected in the profile and
                    // the loading screen is opened directly, without the weapons store.
                    Profile().airplaneIDSelected = planes.GetID(aircraft);
                    Scenes::Load("LoadingScreen");
                    // The loading screen must be seen to open before its end is awaited: while the
                    // hangar is still active, the second condition would hold at once.
                    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "LoadingScreen"; }, 10s));
                    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() != "LoadingScreen"; }, 30s));
                }
                Watch(name + " in flight", 15s, 0.5s);
                if (mode == Mode::LANDING) {
                    TouchDownAndLeave(name);
                    continue;
                }
                Controller().MissionInstantCompleted();
                SeeTheResults(name);
            }
}

/// The names of the globe's points, at every card of every campaign: whole words, apart from each other and off the
/// cards.
void LookAtTheGlobesPoints(PlayLanguages& play) {
    BootToMenu(play);
    play.InEveryCampaign([&](const std::string& name) {
        const Ref<ZVUI::UIListHorizontalLayout> row = FindComponent<ZVUI::UIListHorizontalLayout>();
        for (int card = 0; card < row->Count(); ++card) {
            play.Run(3s);  // the globe turns the card's point to its spot
            std::vector<ShownText> names;
            // The names are picked out of the world's texts by the name of their object; the
            // globe's other texts are left alone.
            for (const ShownText& shown : WorldTexts())
                if (shown.object && shown.object->name == "PinName") names.push_back(shown);
            EXPECT_FALSE(names.empty()) << name << ", card " << card << ": the focused point is named";
            for (const ShownText& one : names) {
                // Lines may end only where the name has a space, or where its script breaks between characters.
                std::string rejoined = one.text;
                // Line breaks become spaces and trailing spaces go, after which the text must
                // equal the mission's name. "Last\nLight" passes, while "La\nst Light" would turn
                // into "La st Light" and fail.
                std::replace(rejoined.begin(), rejoined.end(), '\n', ' ');
                while (rejoined.ends_with(' ')) rejoined.pop_back();
                const std::string& written = one.object->Parent()->Get<MissionInfo>()->record.mission->missionName;
                EXPECT_TRUE(rejoined == written && !one.splitsWord)
                    << name << ", card " << card << ": \"" << written << "\" is broken inside a word";
            }
            for (const ShownText& one : names)
                for (const ShownText& other : names) {
                    const Rect both = Intersection(one.letters, other.letters);
                    // Each pair counts once, by address. Unlike in Overlap there is no slack, so
                    // names that share any area at all fail.
                    EXPECT_FALSE(&one < &other && both.width > 0 && both.height > 0)
                        << name << ", card " << card << ": \"" << one.text << "\" runs into \"" << other.text << '"';
                }
            for (const ShownText& one : names)
                for (const Ref<MissionLayoutListItem>& item : FindComponents<MissionLayoutListItem>()) {
                    // The card's face is measured, not the whole item, and on every card of the
                    // row, not just the focused one.
                    const Rect face = item->Owner().FindChild("Face")->Get<UiRect>()->ScreenRect();
                    const Rect both = Intersection(one.letters, face);
                    EXPECT_FALSE(both.width > 0 && both.height > 0)
                        << name << ", card " << card << ": \"" << one.text << "\" runs onto a card";
                }
            // Moves on to the next card, which the wait at the top of the loop then lets settle.
            play.Click("ScrollRight");
        }
    });
}

TEST_P(PlayLanguages, TheNamesOfTheGlobesPointsKeepApartAtEveryCardOfEveryCampaign) { LookAtTheGlobesPoints(*this); }

class PlayGlobeShapes : public PlayLanguages {};

TEST_P(PlayGlobeShapes, TheNamesOfTheGlobesPointsKeepApartAtEveryCardOfEveryCampaign) { LookAtTheGlobesPoints(*this); }

std::string NameOf(const testing::TestParamInfo<Setting>& info) {
    std::string name = info.param.language;
    // GoogleTest allows letters, digits and underscores in these names, so "pt-BR" becomes "ptBR".
    // A size other than the usual one is added, as in "de_1024x768".
    std::erase(name, '-');
    if (info.param.width != 1280 || info.param.height != 720)
        name += fmt::format("_{}x{}", info.param.width, info.param.height);
    return name;
}

INSTANTIATE_TEST_SUITE_P(, PlayLanguages,
                         testing::Values(Setting{"en-US"}, Setting{"fr-FR"}, Setting{"de"}, Setting{"es"},
                                         Setting{"pt-BR"}, Setting{"ru"}, Setting{"idn"}, Setting{"jp"}, Setting{"kr"}),
                         NameOf);
// German runs longest.
INSTANTIATE_TEST_SUITE_P(, PlayScreenShapes, testing::Values(Setting{"de", 1024, 768}, Setting{"de", 2560, 1080}),
                         NameOf);
// The globe is tried in a squarer window and in a very wide one, and the wide one also with longer
// words and with a script that breaks between characters.
INSTANTIATE_TEST_SUITE_P(, PlayGlobeShapes,
                         testing::Values(Setting{"en-US", 1024, 768}, Setting{"en-US", 2560, 1080},
                                         Setting{"de", 2560, 1080}, Setting{"ru", 2560, 1080},
                                         Setting{"jp", 2560, 1080}),
                         NameOf);

}  // namespace

}  // namespace talvoran
