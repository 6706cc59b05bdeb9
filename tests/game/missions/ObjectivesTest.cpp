/*
 * Flies missions whose objectives are described in inline YAML and checks when they are won, lost
 * or held back. PlayObjectives adds helpers to kill an enemy and to move a zone, because moving
 * the zone away takes the aircraft out of it without steering. Fly places the objects, the tests
 * then kill, wait or shift, and read the outcome from the kill balance, the result and the texts
 * shown. PlayFailure runs one test body over several ways of failing and measures how long each
 * explanation can be read.
 */
#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/enemies/DamageReceiver.h"
#include "game/flight/MoverController.h"
#include "game/missions/objectives/DeffendTarget.h"
#include "game/missions/objectives/EnemyGroups.h"
#include "game/missions/objectives/MissionArea.h"
#include "game/presentation/hud/MinimapMarker.h"
#include "game/presentation/hud/RadarCamera.h"
#include "game/weapons/WeaponManager.h"
#include "game/weapons/pools/MissilePool.h"
#include "game/weapons/projectiles/MissileGuided.h"
#include "support/Sortie.h"

namespace talvoran {

namespace {

class PlayObjectives : public Sortie {
public:
    void Kill(const std::string& name) { Find<DamageReceiver>(name).ApplyDamage(9999); }
    /// Moves a zone out of the aircraft's way, or back around it.
    void Shift(const std::string& zone, bool away) {
        Named(zone).SetPosition({away ? 50'000 : 0, 0, 0});
        // Lets the game notice the change of overlap before the caller goes on.
        Run(0.1s);
    }
};

TEST_F(PlayObjectives, TheLastTargetWinsThoughOtherEnemiesLive) {
    Fly(R"(
- {name: Plain, use: enemies/Bunker}
- {name: Boss, tag: Enemy, components: {MissionTarget: {isMissionTarget: true, isBoss: true, fallAndDie: false}, Bunker: {tagName: ENEMY_MARAUDER}}}
- name: Group
  components: {EnemyContainer: {isTarget: true, templates: ['@enemies/Tank', '@enemies/Tank', '@enemies/Tank'], spawnPoints: [./A, ./B]}}
  children: [{name: A, position: [1000, 0, 0]}, {name: B, position: [2000, 0, 0]}]
)",
        "enemies: [/Group], spawnInterval: 1");
    Run(2.5s);
    // The boss and three tanks are the four targets; Plain is left out here but makes the 5 in the
    // later 4/5.
    EXPECT_EQ(Flown().KillsBalanceSpaced(), "0 / 4");
    EXPECT_TRUE(Shows("Marauder"));
    Run(1s);
    std::vector<float> places;
    // Walks over a copy, so kills cannot disturb the loop. The third tank reuses the first spawn
    // point, hence 1000 twice, and the mission may not end before the last kill.
    for (const Ref<DamageReceiver>& target : List(Flown().targets)) {
        EXPECT_FALSE(Controller().MissionEnded());
        places.push_back(target->Owner().Position().x);
        target->ApplyDamage(9999);
    }
    EXPECT_EQ(places, (std::vector<float>{0, 1000, 2000, 1000}));
    EXPECT_EQ(Flown().KillsBalance(), "4/5");
    EXPECT_TRUE(Result().success);
}

TEST_F(PlayObjectives, HeldEnemiesCountOnceAndComeOutOnTheirCue) {
    Fly(R"(
- {name: ByTime, use: enemies/Bunker, set: {DamageReceiver.isMissionTarget: true}}
- {name: ByCount, use: enemies/Bunker}
- {name: ByZone, use: enemies/Bunker}
- components: {TimedPrecashedContainer: {timeToSpwan: 1, objects: [/ByTime], msg: {tag: M_SECOND}}}
- {name: Counter, components: {CounterPrecashedContainer: {triggerCount: 2, repeat: true, objects: [/ByCount]}}}
- layer: Zone
  position: [0, 1000, 500]
  components:
    Collider: {size: [200, 200, 200], isTrigger: true}
    TriggerZonePrecashedContainer: {triggerCount: 1, executeOnExitTrigger: true, filterByTag: true, filterTag: Player, objects: [/ByZone]}
)");
    // Held enemies already count in the total, though none is a live target yet.
    EXPECT_EQ(Flown().KillsBalance(), "0/3");
    EXPECT_TRUE(Flown().targets.empty());
    EXPECT_FALSE(Named("ByTime").IsActive());
    ASSERT_TRUE(RunUntil([&] { return Named("ByZone").IsActive(); }, 8s));
    // The zone is centred on z = 500 and 200 deep, and it acts on leaving, so ByZone appears once
    // the aircraft is past 600.
    EXPECT_GT(Aircraft().Owner().Position().z, 600);
    EXPECT_TRUE(Named("ByTime").IsActive());
    EXPECT_TRUE(Shows("Second wave"));

    auto& counter = Find<CounterPrecashedContainer>("Counter");
    int activations = 0;
    counter.onActivate.Subscribe([&] { ++activations; });
    // The first call falls short of the count of 2. With repeat set, the second activates and so
    // does the third, rather than needing two more.
    for (const int expected : {0, 1, 2}) {
        counter.CountTrigger();
        EXPECT_EQ(activations, expected);
    }
    Kill("ByCount");
    Kill("ByZone");
    // The mission goes on because ByTime, its only mission target, is still alive.
    EXPECT_FALSE(Controller().MissionEnded());
}

TEST_F(PlayObjectives, HeldEnemiesKeepTheirPlaceAndAreWholeWhenReleased) {
    Fly(R"(
- {name: Site, use: enemies/MissileSite, position: [0, 0, 2000], set: {MissileShooterAI.missileInterval: 1}}
- {name: Gunship, use: enemies/Helicopter, position: [9000, 500, 0], set: {PathFollower.wpts: [/Far]}}
- {name: Far, position: [9000, 500, 5000]}
- {name: Jet, use: enemies/Interceptor, position: [-9000, 1000, 0]}
- {name: Counter, components: {CounterPrecashedContainer: {triggerCount: 1, objects: [/Site, /Gunship]}}}
- {use: mission/Tripwire, set: {TriggerZonePrecashedContainer.objects: [/Jet]}}
)");
    Run(1s);
    EXPECT_EQ(Named("Jet").Position(), Vec3(-9000, 1000, 0));

    Find<CounterPrecashedContainer>("Counter").CountTrigger();
    // With a missile interval of 1 s and a path toward z = 5000, both must be acting by now, which
    // shows that release leaves them fully working.
    Run(2.5s);
    EXPECT_FALSE(MissilePool::Instance()->liveMissiles.empty());
    EXPECT_GT(Named("Gunship").Position().z, 50);
}

TEST_F(PlayObjectives, KillsDoNotWinAMissionThatWaitsForItsClock) {
    // Written before Fly, as the mission takes its time from here: 65 s under the key hold
    // replaces the 500, shown as 01:05.
    WriteDataFile("remote-config.json", R"({"hold": "65"})");
    Fly("- {name: Only, use: enemies/Bunker}",
        "waitForEventToEnd: true, HasTimeToWin: true, TimeInSecondsToWin: 500, RemoteConfigTimeToWin: hold");
    EXPECT_TRUE(Shows("01:05"));
    // The only enemy dies at once, but the win must wait: not at 64 s, yet by 66.5 s.
    Kill("Only");
    Run(64s);
    EXPECT_FALSE(Controller().MissionEnded());
    Run(2.5s);
    EXPECT_TRUE(Result().success);
}

TEST_F(PlayObjectives, LeavingTheAreaFailsOnlyAfterAllTheAlerts) {
    Fly("- {name: Area, use: mission/Area, set: {MissionArea.timeToAlert: 5}}");
    Shift("Area", true);
    Run(12s);
    // Coming back clears the alerts. Carried over, the first 12 s would make at least 22 s outside
    // at the check below, which expects the mission still alive.
    Shift("Area", false);
    Shift("Area", true);
    EXPECT_TRUE(ComesToShow("You are leaving", 4s));
    Run(10s);
    EXPECT_FALSE(Controller().MissionEnded());
    EXPECT_TRUE(ComesToShow("aborted", 5.5s));
    EXPECT_TRUE(ComesToShow("Try again?", 16s));
}

/// The radar shows the field's edge while the player is a few kilometres short of it, and not from its middle.
TEST_F(PlayObjectives, TheAreasEdgeComesIntoTheRadarBeforeThePlayerLeaves) {
    Fly("- {name: Area, use: mission/Area}");
    const Camera& radar = *RadarCamera::Instance()->targetCam;
    const Bounds field = Find<Collider>("Area").WorldBounds();
    const auto seesNorthEdge = [&](float metresShort) {
        // Both bodies move together and are told of the jump, so neither is left at the old place.
        for (Object* body : {&Aircraft().Owner(), &MoverController::Instance()->Owner()}) {
            body->SetPosition({0, 1000, field.Max().z - metresShort});
            body->Teleported();
        }
        Run(0.3s);
        const Vec3 edge = radar.WorldToViewport(Named("Edge/North").Position());
        return edge.x > 0 && edge.x < 1 && edge.y > 0 && edge.y < 1 && edge.z > 0;
    };
    EXPECT_TRUE(seesNorthEdge(3000));
    const Vec3 north = Named("Edge/North").Position();
    EXPECT_NEAR(north.z, field.Max().z, 1) << "where the field ends";
    EXPECT_NEAR(north.y, 7000, 1) << "among the radar's marks";
    // Extents are half sizes, so this puts the player at the middle of the field.
    EXPECT_FALSE(seesNorthEdge(field.extents.z));
}

TEST_F(PlayObjectives, ADangerZoneFiresOnlyAtALivingPlayerInsideIt) {
    Fly("- {name: Zone, use: mission/DangerZone, set: {Collider.size: [9000, 9000, 9000]}}");
    Wallet().GiveCoins(2);
    AudioSource& siren = Find<AudioSource>("Zone");
    Run(5s);
    // Leaving after 5 s must call the attack off before a missile is launched.
    Shift("Zone", true);
    Run(3s);
    EXPECT_FALSE(FindComponent<MissileGuided>());
    Shift("Zone", false);
    EXPECT_TRUE(siren.IsPlaying());
    ASSERT_TRUE(RunUntil([&] { return Aircraft().LifeNormalized() < 1; }, 11s));

    GetShotDown();
    // The zone goes while the player is dead, so the restored aircraft must meet neither siren nor
    // missile.
    Shift("Zone", true);
    Click("Early/ForCoins");
    EXPECT_FALSE(siren.IsPlaying());
    EXPECT_FALSE(RunUntil([&] { return bool(FindComponent<MissileGuided>()); }, 8s));
}

TEST_F(PlayObjectives, ADefendedTargetReportsItsBandsAndFailsTheMission) {
    Fly(R"(
- name: Port
  use: mission/Defended
  set:
    DeffendTarget.life: 300
    DeffendTarget.onLifeReacheds:
    - {amountLifeTriggered: 180, onReached: &count ['/Count:CounterPrecashedContainer.CountTrigger']}
    - {amountLifeTriggered: 170, onReached: *count}
    - {amountLifeTriggered: 10, onReached: *count}
- {name: Count, components: {CounterPrecashedContainer: {}}}
)");
    Run(0.5s);
    EXPECT_TRUE(Shows("Port Marlow"));
    int failures = 0;
    Controller().onMissionEnd.Subscribe([&] { failures += !Result().success; });
    DeffendTarget& port = Find<DeffendTarget>();
    const int& events = Find<CounterPrecashedContainer>().currentCount;
    port.ApplyDamage(100);
    EXPECT_FALSE(port.messages[0].played || port.messages[1].played) << "200 lies on a border";
    EXPECT_TRUE(Named("Fire1").IsActive() && !Named("Fire2").IsActive());
    // The fraction is dropped: 50.9 takes 50 from 200. The fall to 150 passes both 180 and 170, so
    // one hit raises two events.
    port.Owner().Send("ApplyDamage", 50.9f);
    EXPECT_EQ(port.life, 150);
    EXPECT_TRUE(port.messages[1].played);
    EXPECT_EQ(events, 2);
    // Brings life to 0 and passes 10, the third event; the next hit adds none.
    port.ApplyDamage(150);
    port.ApplyDamage(1);
    EXPECT_EQ(events, 3);
    EXPECT_TRUE(Result().failedToProtectedTarget);
    EXPECT_TRUE(ComesToShow("We have lost the harbour", 4s));
    EXPECT_TRUE(ComesToShow("Try again?", 9s));
    EXPECT_EQ(failures, 1) << "the mission fails once, however often the wreck is hit";
}

/// A way of failing the harbour's defence, the radio line that says why, and the mission's closing line.
struct Failure {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::string objects;
    std::function<void(PlayObjectives&)> cause;
    std::string reason, closing;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.name; }

class PlayFailure : public PlayObjectives, public testing::WithParamInterface<Failure> {};

/// Each is read on the radio, long enough to be read, before the retry question covers the view.
TEST_P(PlayFailure, SaysWhyOnTheRadioBeforeTheRetryQuestion) {
    Fly(GetParam().objects);
    GetParam().cause(*this);
    double reasonShown = 0, closingShown = 0;
    // Each call adds one frame's time, and the question is looked for first so that nothing counts
    // once it is up. Where reason and closing are the same text, both sums grow together.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (Shows("Try again?")) return true;
            if (Shows(GetParam().reason)) reasonShown += frameTime;
            if (Shows(GetParam().closing)) closingShown += frameTime;
            return false;
        },
        40s));
    EXPECT_GE(reasonShown, 3.5);
    EXPECT_GE(closingShown, 3.5);
}

INSTANTIATE_TEST_SUITE_P(
    , PlayFailure,
    testing::Values(Failure{"LeavingTheArea", "- {name: Area, use: mission/Area, set: {MissionArea.timeToAlert: 1}}",
                            [](PlayObjectives& play) { play.Shift("Area", true); }, "The mission is aborted",
                            "We have lost the harbour"},
                    Failure{"LosingTheHarbour", "- {name: Port, use: mission/Defended, set: {DeffendTarget.life: 100}}",
                            [](PlayObjectives& play) {
                                play.Run(0.5s);
                                play.Find<DeffendTarget>().ApplyDamage(60);
                                play.Run(0.5s);
                                play.Find<DeffendTarget>().ApplyDamage(60);
                            },
                            "Everybody out", "We have lost the harbour"},
                    Failure{"RunningOutOfTime",
                            "- components: {TimeCountDown: {seconds: 2, mission: /Missions/Mission}}",
                            [](PlayObjectives&) {}, "The mission has failed", "The mission has failed"}),
    [](const testing::TestParamInfo<Failure>& info) { return info.param.name; });

TEST_F(PlayObjectives, PickupsSupplyThePlayerAndComeBack) {
    Fly("- {name: Ammo, use: mission/AmmoPickup, position: [0, 1000, 400]}\n- {use: mission/RepairPickup, position: "
        "[0, 1000, 700]}");
    WeaponManager::Weapons()[0].amount = 0;
    Aircraft().ApplyDamage(30);
    // Counts running marks; compared with a baseline because other marks may be on the radar too.
    const auto blipsShown = [this] {
        return std::ranges::count_if(Find<RadarCamera>().markers, [](const auto& blip) { return blip->IsRunning(); });
    };
    const auto blips = blipsShown();
    // Six seconds take the aircraft through both pickups, at z = 400 and 700, and each takes its
    // mark off the radar.
    Run(6s);
    EXPECT_EQ(blipsShown(), blips - 2);
    EXPECT_GT(WeaponManager::Weapons()[0].amount, 0);
    EXPECT_EQ(Aircraft().LifeNormalized(), 1);
    EXPECT_FALSE(Named("Ammo/Look").IsActive());
    Run(45s);
    EXPECT_TRUE(Named("Ammo/Look").IsActive());
    EXPECT_EQ(blipsShown(), blips);
}

TEST_F(PlayObjectives, CheatsAreOnlyForDevelopers) {
    const std::string enemies =
        "- {use: enemies/Bunker, set: {DamageReceiver.isMissionTarget: true}}\n- {use: enemies/Tank}";
    Fly(enemies);
    EXPECT_FALSE(Object::Find("Cheats"));
    options.developer = true;
    for (const char* cheat : {"CheatDamage", "CheatDestroy"}) {
        Restart();
        Fly(enemies);
        Click(cheat);
        // Each cheat kills both enemies, the plain Tank as well as the target.
        EXPECT_EQ(Flown().KillsBalance(), "2/2");
        EXPECT_TRUE(Result().success);
    }
}

}  // namespace

}  // namespace talvoran
