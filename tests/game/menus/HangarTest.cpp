/*
 * Plays the hangar as a pilot does, from the title through the briefing, the store and the
 * ammunition to take-off, and checks the money at each turn. The tests drive it by clicks, keys
 * and time, and read the outcome from the screen and from the profile, coins, weapons and aircraft
 * records that the whole game shares. The order matters: the menu is booted before the profile or
 * a record is changed, and data files are written before the start that reads them. Restarts in
 * the middle of a test show what was really saved.
 */
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Format.h"
#include "engine/system/Screen.h"
#include "engine/ui/canvas/Slider.h"
#include "engine/ui/canvas/Toggle.h"
#include "engine/ui/canvas/UiRect.h"
#include "game/app/StateKeeper.h"
#include "game/app/Utilities.h"
#include "game/content/AirplaneMetadata.h"
#include "game/flight/Airplane.h"
#include "game/flight/PlaneManager.h"
#include "game/menus/hangar/Hangar.h"
#include "game/menus/hangar/WeaponsStore.h"
#include "game/missions/Mission.h"
#include "game/profile/ContainerPlayers.h"
#include "game/services/coins/ZarvelIAP.h"
#include "game/weapons/WeaponManager.h"
#include "support/Game.h"
#include "support/Menus.h"
#include "support/Pilot.h"

namespace talvoran {

namespace {

// Shortcuts to the shared state and the usual way into the store. The static ones follow pointers
// without a check, so they need a booted game with a selected profile.
class PlayHangar : public Game {
public:
    static Player& Profile() { return *ContainerPlayers::CurrentSelected(); }
    static int Coins() { return ZarvelIAP::Instance().GetCoinAmount(); }
    static const CAmmoContainer& Missiles() { return WeaponManager::Weapons()[WeaponManager::MissileSlot]; }
    Hangar::states State() { return Find<Hangar>().State(); }

    // Hands out the live record, so a test can alter limits or requirements for the game itself.
    // An unknown name throws instead of yielding some other aircraft.
    static AirplaneMetadata& Record(const std::string& name) {
        for (const Ref<AirplaneMetadata>& record : PlaneManager::Instance()->Airplanes())
            if (record->pName == name) return *record;
        throw std::runtime_error("no aircraft " + name);
    }

    /// The money, and what the ammunition would sell for.
    static int Wealth() {
        // Ammunition sells at its purchase price, so trading leaves this sum unchanged: 1,000 in
        // money and 8 missiles at 100 make 1,800, and so do 1,100 and 7 missiles. Only buying an
        // aircraft or earning money moves it.
        int wealth = Profile().Score();
        for (const CAmmoContainer& weapon : WeaponManager::Weapons()) wealth += weapon.amount * weapon.price;
        return wealth;
    }

    void ToBriefing() {
        ChooseMode(*this, "Campaign");
        ChooseCampaign(*this, "The Halcyon Isles");
        ChooseMission(*this, "First Strike");
    }

    void ToStore(int money = 40'000, int coins = 0) {
        BootToMenu(*this);
        // Money is set while coins are added to those already there. Both happen after the boot,
        // which provides the profile, and before the hangar opens.
        Profile().SetScore(money);
        ZarvelIAP::Instance().GiveCoins(coins);
        ToBriefing();
        SkipBriefing(*this);
    }
};

TEST_F(PlayHangar, FromTheTitleToAWonMissionAndBackToFindTheNextOneAnnounced) {
    BootToMenu(*this);
    // Plays in another slot than the first, whose money and ammunition are checked at the end to
    // be untouched.
    Click("Slot1");
    Profile().SetScore(200'000);
    ToBriefing();
    SkipBriefing(*this);
    ChooseAircraft(*this, "Shrike");
    TakeOff(*this);
    Run(1s);
    EXPECT_EQ(PlaneManager::Instance()->Airplane()->pName, "Shrike");
    {
        // The pilot lives only in this block, so it is gone before the test starts to tap through
        // the screens after the victory.
        Pilot pilot(*this);
        ASSERT_TRUE(RunUntil([] { return Profile().IsMissionCompleted(0); }, 400s));
    }
    // How many screens follow a victory is left open. Each second either puts off an offer or taps
    // near the top, up to 60 times.
    for (int taps = 0; taps < 60 && Scenes::ActiveName() != "MissionScreen"; ++taps) {
        Run(1s);
        Shows("Later") ? ClickText("Later") : ClickAt({640, 30});
    }
    WaitForScene(*this, "MissionScreen");
    EXPECT_TRUE(Shows("New mission unlocked"));
    ChooseMission(*this, "Under the Radar");
    SkipBriefing(*this);
    EXPECT_EQ(FindComponent<Airplane>()->pName, "Shrike");
    EXPECT_EQ(ContainerPlayers::GetPlayer(0)->Score(), 40'000);
    EXPECT_TRUE(ContainerPlayers::GetPlayer(0)->AmmoAmount.empty());
}

TEST_F(PlayHangar, TheBriefingTypesEverySlideAndThenOpensTheStore) {
    BootToMenu(*this);
    ToBriefing();
    // The texts come from the mission itself. Each slide must show its full message within 20
    // seconds, without any click to hurry it.
    for (const BriefingMessage& slide : Profile().SelectedMission().As<Mission>()->briefingMessages)
        EXPECT_TRUE(RunUntil([&] { return bool(Shows(slide.msg)); }, 20s)) << slide.msg;
    EXPECT_TRUE(RunUntil([&] { return State() == Hangar::states::STORE; }, 10s));
}

TEST_F(PlayHangar, TheRemoteSwitchSkipsOnlyTheFirstBriefing) {
    WriteDataFile("remote-config.json", R"({"auto_skip_briefing_screen": "true"})");
    BootToMenu(*this);
    ToBriefing();
    // Read without calling SkipBriefing, so it is the switch that brought the store up.
    EXPECT_EQ(State(), Hangar::states::STORE);
    Click("Rebrief");
    // Long enough to see that a briefing asked for by hand stays open.
    Run(2s);
    EXPECT_EQ(State(), Hangar::states::BRIEFING);
}

TEST_F(PlayHangar, TheCruiseBarRunsFromTheSlowestAircraftToTheFastest) {
    ToStore();
    const Slider& bar = Find<Slider>("Cruise/Track/Range");
    EXPECT_TRUE(Shows("320 kn"));
    // The bar shows where a speed lies between the slowest and the fastest aircraft, not its share
    // of the top speed. The slowest therefore reads exactly 0 and the fastest exactly 1.
    EXPECT_GT(bar.Fraction(), 0);
    ShowAircraft(*this, "Bustard");
    EXPECT_EQ(bar.Fraction(), 0);
    ShowAircraft(*this, "Gyrfalcon");
    EXPECT_EQ(bar.Fraction(), 1);
}

TEST_F(PlayHangar, TheStoreAndTheReadoutsInFlightSpeakThePlayersLanguage) {
    WriteDataFile("prefs.json", R"({"language": "de"})");
    // The restart makes the game read the language just written.
    Restart();
    BootToMenu(*this);
    ChooseMode(*this, "Kampagne");
    ChooseCampaign(*this, "Die Halcyon-Inseln");
    ChooseMission(*this, "Erstschlag");
    SkipBriefing(*this);
    EXPECT_TRUE(Shows("544 kn"));
    ChooseAircraft(*this, "Kestrel");
    for (const char* words : {"Lenkrakete", "Mehrfachrakete", "Luft-Boden", "100 / Stück"}) EXPECT_TRUE(Shows(words));
    TakeOff(*this);
    Run(1s);
    EXPECT_TRUE(Shows("Höhe: ") && Shows(" kn"));
    // The English labels must be gone, not merely joined by the German ones.
    EXPECT_FALSE(Shows("Alt: ") || Shows("kts"));
}

TEST_F(PlayHangar, TheSpeedsOfTheStoreAreTheOnesTheDisplayReadsInFlight) {
    ToStore();
    EXPECT_TRUE(Shows("320 kn"));
    EXPECT_TRUE(Shows("544 kn"));
    ChooseAircraft(*this, "Kestrel");
    TakeOff(*this);
    Run(1s);
    EXPECT_TRUE(Shows("320 kts"));
    Press("Boost");
    // The speed climbs gradually, so the key stays down until the display reaches the store's
    // figure.
    EXPECT_TRUE(RunUntil([&] { return bool(Shows("544 kts")); }, 6s));
    Release("Boost");
}

TEST_F(PlayHangar, TheBackKeyGoesOneStepFromEveryState) {
    using enum Hangar::states;
    // Opens something, presses Escape shortly after, and returns the state once things have
    // settled.
    const auto backFrom = [&](const char* button) {
        Click(button);
        Run(0.2s);
        Tap(Key::Escape);
        Run(0.7s);
        return State();
    };
    ToStore();
    EXPECT_EQ(backFrom("Rebrief"), STORE);
    EXPECT_EQ(backFrom("Preview"), STORE);
    // For each of these aircraft the action opens something that Escape must close again, leaving
    // the hangar enabled.
    for (const char* aircraft : {"Saker", "Petrel", "Nightjar"}) {
        ShowAircraft(*this, aircraft);
        EXPECT_EQ(backFrom("Action"), STORE) << aircraft;
        EXPECT_TRUE(Find<Hangar>().IsEnabled()) << aircraft;
    }
    ChooseAircraft(*this, "Kestrel");
    EXPECT_EQ(backFrom("Preview"), AMMO);
    EXPECT_EQ(backFrom("BoostSwitch"), AMMO);
    // Backing out of the boost must also put its switch back to off.
    EXPECT_FALSE(Find<Toggle>("BoostSwitch").IsOn());
    EXPECT_EQ(backFrom("TakeOff"), AMMO);
    EXPECT_TRUE(Named("Hand").IsActive());
    // From the ammunition the way out has two steps, first the store and then the mission screen.
    Tap(Key::Escape);
    Run(1s);
    EXPECT_EQ(State(), STORE);
    Tap(Key::Escape);
    WaitForScene(*this, "MissionScreen");
}

TEST_F(PlayHangar, AfterAnyClicksTheBackKeyStillLeadsOut) {
    ToStore(300'000, 4);
    const auto inMenus = [] {
        return Scenes::ActiveName() == "HangarScreen" || Scenes::ActiveName() == "MissionScreen";
    };
    // A fixed seed, so a failing round can be repeated click for click.
    RandomStream random(7);
    for (int round = 0; round < 40; ++round) {
        for (int click = 0; click < 40 && inMenus(); ++click) {
            const List<Ref<Control>> controls = FindComponents<Control>();
            const Vec2 anywhere = Screen::Size() * Vec2(random.Value(), random.Value());
            // Two clicks in three go to the middle of a random control and the third anywhere on
            // the screen. With no control in the scene, all go anywhere.
            const bool aimed = !controls.empty() && click % 3 != 0;
            ClickAt(
                aimed ? UiRect::PlacementOf(controls[random.Range(0, controls.Count())]->Owner()).ScreenRect().Center()
                      : anywhere);
            // Happens after the clicks 12, 25 and 38 of a round, which mixes the back key in with
            // the rest.
            if (click % 13 == 12) Tap(Key::Escape);
            // The wait is random so that clicks also land in the middle of transitions.
            RunFrames(random.Range(0, 30));
        }
        // Twenty steps are the limit for getting out. An open card is closed by its button,
        // everything else by the key.
        for (int presses = 0; presses < 20 && inMenus(); ++presses) {
            Object::Find("CloseCard") ? Click("CloseCard") : Tap(Key::Escape);
            Run(1s);
        }
        ASSERT_FALSE(inMenus()) << "round " << round << Shows("the way out").message();
        Run(3s);
        // Chooses the start of the next round by the remainder of four: 0 gives the mission
        // screen, 1 the briefing, 2 and 3 the store.
        Scenes::Load(round % 4 == 0 ? "MissionScreen" : "HangarScreen");
        Run(0.5s);
        if (round % 4 > 1) SkipBriefing(*this);
    }
}

TEST_F(PlayHangar, WhatCannotBeHadIsExplainedAndCostsNothing) {
    ToStore(1'000, 1);
    Record("Saker").missionPreRequisite = {777, 1};
    // The mission now admits the Nightjar alone, so even the Kestrel is refused.
    Profile().SelectedMission().As<Mission>()->airpRequisites = {.hasRequirements = true,
                                                                 .idsRequisites = {Record("Nightjar").id}};
    // The amounts are what the pilot lacks, not the prices. The Shrike is not admitted to the
    // mission either, yet the explanation speaks of the money.
    const std::pair<const char*, std::string> cases[] = {
        {"Saker", "The Halcyon Isles\n\nMission:\nUnder the Radar"},
        {"Kestrel", "cannot fly the chosen mission"},
        {"Shrike", "You need " + ToText(Record("Shrike").price - 1'000, "N0")},
        {"Nightjar", "You need " + ToText(Record("Nightjar").coinsPrice - 1)}};
    for (const auto& [aircraft, explanation] : cases) {
        ShowAircraft(*this, aircraft);
        Click("Action");
        EXPECT_TRUE(Shows(explanation));
        Tap(Key::Escape);
        Run(0.7s);
    }
    EXPECT_EQ(Profile().Score(), 1'000);
    EXPECT_EQ(Coins(), 1);
}

TEST_F(PlayHangar, TheRowOfAircraftTakesNoClicksThroughAPopup) {
    ToStore(1'000);
    ShowAircraft(*this, "Shrike");
    // Noted before the popup opens, so the later click falls exactly where the other button lies
    // beneath it.
    const Vec2 other = PointOn("Button - Kestrel");
    Click("Action");
    ClickAt(other);
    // Time enough for another aircraft to be brought up, had the click gone through.
    Run(2s);
    EXPECT_EQ(FindComponent<Airplane>()->pName, "Shrike");
}

TEST_F(PlayHangar, APurchaseIsSavedTogetherWithTheAmmunitionBoughtForIt) {
    ToStore(1'000'000);
    // Worked out before the purchase: only the price of the aircraft may leave the sum, since the
    // ammunition loaded with it keeps its value.
    const int wealth = Wealth() - Record("Petrel").price, id = Record("Petrel").id;
    ChooseAircraft(*this, "Petrel");
    EXPECT_EQ(Missiles().amount, Record("Petrel").ammoLimit[0]);

    // Nothing is saved by hand here, so what survives was saved by the purchase.
    Restart();
    BootToMenu(*this);
    ToBriefing();
    EXPECT_TRUE(Profile().IsAirplaneAcquired(id));
    EXPECT_EQ(Wealth(), wealth);
    SkipBriefing(*this);
    ChooseAircraft(*this, "Kestrel");
    EXPECT_EQ(Missiles().amount, Record("Kestrel").ammoLimit[0]);
    EXPECT_EQ(Wealth(), wealth) << "the surplus is sold at what it cost";
}

TEST_F(PlayHangar, ASaleThatTheRemoteValuesHoldCutsThePriceInMoneyAndShowsItsBadge) {
    ToStore(1'000'000);
    ShowAircraft(*this, "Petrel");
    EXPECT_FALSE(Named("Sale").IsActive()) << "no sale without the remote value";

    // Written after the first look and followed by a restart, so one test sees the store both
    // without and with the sale.
    WriteDataFile("remote-config.json", R"({"aircraft_sale_percent": "25"})");
    Restart();
    ToStore(1'000'000);
    // A quarter off in whole money: 100,000 becomes 75,000. The expected sum is again fixed before
    // buying.
    const int price = Record("Petrel").price * 3 / 4, wealth = Wealth() - price;
    ShowAircraft(*this, "Kestrel");
    EXPECT_FALSE(Named("Sale").IsActive()) << "nor on what the pilot has";
    ShowAircraft(*this, "Petrel");
    EXPECT_TRUE(Shows("25%"));
    EXPECT_TRUE(Shows(ToGameCurrencyString(price)));
    ChooseAircraft(*this, "Petrel");
    EXPECT_EQ(Wealth(), wealth);
}

TEST_F(PlayHangar, TheLookAtTheAircraftKeepsTheAmmunitionSoldAndTheMoneyForIt) {
    ToStore();
    ChooseAircraft(*this, "Kestrel");
    const int wealth = Wealth();
    Click("Sell");
    // Choosing an aircraft fills its load, so a return from the look that went the same way would
    // buy back the missile just sold. Both ways back are tried for that reason.
    const int missiles = Missiles().amount, money = Profile().Score();
    for (const bool byKey : {true, false}) {
        Click("Preview");
        Run(1s);
        if (byKey)
            Tap(Key::Escape);
        else
            Click("Turntable/Header/Back");
        Run(1s);
        EXPECT_EQ(State(), Hangar::states::AMMO);
        EXPECT_EQ(Missiles().amount, missiles);
        EXPECT_EQ(Profile().Score(), money);
    }
    Player::Save();

    Restart();
    BootToMenu(*this);
    EXPECT_EQ(Wealth(), wealth);
}

TEST_F(PlayHangar, HoldingMinusOrPlusRepeatsUntilTheLimit) {
    ToStore();
    ChooseAircraft(*this, "Kestrel");
    const int wealth = Wealth(), full = Missiles().amount;
    PressPointer(PointOn("Sell"));
    // The press itself sells one. The first repeat falls between 0.25 and 0.35 seconds, and after
    // the release the number must stand still.
    Run(0.25s);
    EXPECT_EQ(Missiles().amount, full - 1);
    Run(0.1s);
    ReleasePointer();
    Run(1s);
    EXPECT_EQ(Missiles().amount, full - 2);
    PressPointer(PointOn("Load"));
    // Far longer than two missiles need, which shows that the repetition stops at the limit and
    // charges no more than was sold.
    Run(1s);
    ReleasePointer();
    EXPECT_EQ(Missiles().amount, full);
    EXPECT_EQ(Wealth(), wealth);

    Click("Sell");
    // The money is taken away after the sale, so there is room for a missile but nothing to pay
    // for it.
    Profile().SetScore(0);
    Click("Load");
    EXPECT_TRUE(Shows("You need " + ToText(Missiles().price)));
}

TEST_F(PlayHangar, WithManualTakeOffThePilotFliesTheRunOfTheirAircraftAndThenTheMission) {
    for (const auto& [aircraft, run] : {std::pair{"Kestrel", "TakeOffAirport1"}, {"Petrel", "TakeOffCarrier1"}}) {
        SCOPED_TRACE(aircraft);
        // Each aircraft starts from a fresh game, because the pass before it ended inside a
        // mission.
        Restart();
        ToStore(1'000'000);
        ChooseAircraft(*this, aircraft);
        // Clicks only when the switch is off; if it is already on, a click would turn manual
        // take-off off.
        if (!Find<Toggle>("ManualLanding").IsOn()) Click("ManualLanding");
        EXPECT_TRUE(StateKeeper::Instance().landing);
        Click("TakeOff");
        if (Shows("without boosting")) ClickText("Yes");
        ASSERT_TRUE(RunUntil([&, run = run] { return Scenes::ActiveName() == run; }, 20s));
        WaitOutTheHold(*this);
        Run(3s);
        // Held until the scene changes: the run has to end in the mission through the pilot's own
        // throttle.
        PressPointer(PointOn("Throttle"));
        EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "missions/FirstStrike"; }, 60s))
            << Scenes::ActiveName();
        ReleasePointer();
    }
}

TEST_F(PlayHangar, APennilessPilotGetsTheStarterHalfLoadedButNoMoneyFromIt) {
    ToStore(0);
    // Half of 7 is rounded down to 3, while half of 1 would be none and is raised to 1.
    Record("Kestrel").ammoLimit = {7, 1, 0, 0, 0};
    // Emptied first, so the load seen afterwards is the one given with the aircraft and has no old
    // ammunition to sell.
    for (CAmmoContainer& weapon : WeaponManager::Weapons()) weapon.amount = 0;
    ChooseAircraft(*this, "Kestrel");
    EXPECT_TRUE(Shows("03 / 07") && Shows("01 / 01"));
    EXPECT_EQ(Profile().Score(), 0);
}

TEST_F(PlayHangar, ARentalIsPaidAtOnceAndTheBoostAtTakeOff) {
    ToStore(40'000, 10);
    // The rental price is taken on choosing. The boost is already switched on then, but its single
    // coin leaves only at take-off.
    const int left = 10 - Record("Nightjar").coinsPrice, id = Record("Nightjar").id;
    ChooseAircraft(*this, "Nightjar");
    EXPECT_TRUE(Find<Toggle>("BoostSwitch").IsOn());
    EXPECT_EQ(Coins(), left);
    TakeOff(*this, true);
    EXPECT_EQ(Coins(), left - 1);
    EXPECT_TRUE(Missiles().usingBoost);
    EXPECT_EQ(Profile().airplaneIDSelected, id);
    // A rented aircraft is selected for the flight without becoming the pilot's own.
    EXPECT_FALSE(Profile().IsAirplaneAcquired(id));
}

TEST_F(PlayHangar, AnUnarmedAircraftTakesOffOnlyAfterAQuestion) {
    ToStore();
    // With every limit at zero nothing can be loaded, so the question comes up however much money
    // there is.
    Record("Kestrel").ammoLimit = {0, 0, 0, 0, 0};
    ChooseAircraft(*this, "Kestrel");
    Click("TakeOff");
    EXPECT_EQ(State(), Hangar::states::CONFIRM);
    // Declining comes first; the take-off after it has to ask again and is then confirmed.
    Tap(Key::Escape);
    TakeOff(*this);
    EXPECT_NE(ReadDataFile("analytics.jsonl").find("went_to_mission_without_ammo"), std::string::npos);
}

TEST_F(PlayHangar, TheLiftEndsWithTheLatestChoiceAndAStoredSlotOutsideThePackIsTheFirst) {
    BootToMenu(*this);
    // Set before the hangar opens, which reads the slot on its way in and must cope with a number
    // beyond the last aircraft.
    Profile().slotIndex = 99;
    ToBriefing();
    SkipBriefing(*this);
    EXPECT_EQ(FindComponent<Airplane>()->pName, "Kestrel");
    // The clicks follow faster than the lift finishes a change. The first choice returns as the
    // last, so it must be brought up even though others were asked for in between.
    for (const char* aircraft : {"Shrike", "Bustard", "Petrel", "Shrike"}) {
        Click(std::string("Button - ") + aircraft);
        Run(0.3s);
    }
    Run(2.5s);
    // An aircraft left over from one of the overtaken choices would be counted here.
    ASSERT_EQ(FindComponents<Airplane>().Count(), 1);
    EXPECT_EQ(FindComponent<Airplane>()->pName, "Shrike");
    EXPECT_EQ(Named("Lift").Position().y, 0);
    EXPECT_TRUE(Shows("Top speed"));
}

}  // namespace

}  // namespace talvoran
