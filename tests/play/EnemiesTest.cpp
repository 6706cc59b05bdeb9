/*
 * Plays enemies in small scenes written as inline text, or in a prepared test scene, and checks
 * how they move, fire, die and affect the mission. One parameterised test takes a table of enemy
 * kinds through the same life, and the others stage one behaviour apiece. A test enters its scene
 * first, then looks objects up by name or component, and game time passes while it runs frames.
 * Shots are counted through the shared ammo and missile pools, whoever fired them.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/DamageReceiver.h"
#include "game/enemies/EnemyAI.h"
#include "game/enemies/air/AirplaneStates.h"
#include "game/enemies/air/BomberAI.h"
#include "game/enemies/deaths/CarrierController.h"
#include "game/enemies/deaths/DestroyWithin.h"
#include "game/enemies/paths/PathFollower.h"
#include "game/enemies/surface/TankAI.h"
#include "game/flight/AirplaneMotion.h"
#include "game/missions/GameController.h"
#include "game/missions/objectives/DeffendTarget.h"
#include "game/missions/radio/RadioLines.h"
#include "game/weapons/pools/AmmoPool.h"
#include "game/weapons/pools/MissilePool.h"
#include "support/Arena.h"

namespace talvoran {

namespace {

using PlayEnemies = Arena;

int ShotsInFlight() {
    return AmmoPool::Instance()->liveBullets.Count() + MissilePool::Instance()->liveMissiles.Count();
}

struct Kind {
    const char* name;
    Vec3 position;
    // `moves` means ending more than 5 units from the start, and `attacks` means the jet losing
    // life within 40 seconds. Both are compared for equality, so a false is tested as strictly as
    // a true.
    bool moves, attacks;
    float removedAfter;  ///< seconds from its death
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName makes the test's
// name from it, so names must be unique and hold just letters, digits and underscores.
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

class PlayEachEnemy : public Arena, public testing::WithParamInterface<Kind> {};

TEST_P(PlayEachEnemy, MovesAttacksAndDies) {
    // In the scene text, doubled braces come out single, while {0}, {1} and {2} take the name,
    // height and distance: a Fighter starts at [0, 600, 6500].
    const Kind& kind = GetParam();
    // They head just east of south, straight at the player, where the path leads too.
    Enter(fmt::format(R"({{name: Route, children: [{{position: [0, {1}, -9000]}}]}}
                         {{name: Foe, use: enemies/{0}, position: [0, {1}, {2}], rotation: [0, 179, 0]}})",
                      kind.name, kind.position.y, kind.position.z));
    const Ref<DamageReceiver> enemy = Enemy("Foe");
    // The Ref turns false once the object is destroyed, which is how the removal is seen at the
    // end.
    const Ref<Object> root = Named("Foe");
    // Kinds without a PathFollower skip this. The others have their waypoints in place before
    // SetupWtps is called.
    if (const auto follower = enemy->Get<PathFollower>()) {
        follower->wpts = Named("Route").Children();
        follower->SetEnabled(true);
        follower->SetupWtps();
    }
    const Vec3 start = enemy->Owner().Position();

    // An attacker ends this wait with its first hit, while a harmless kind uses up all 40 seconds,
    // so the distance below is measured over different times.
    EXPECT_EQ(RunUntil([] { return Jet().life < Jet().totalLife; }, 40s), kind.attacks);
    EXPECT_EQ(Distance(start, enemy->Owner().Position()) > 5, kind.moves);

    // Taken before the kill, so that it can still be asked about afterwards.
    const Ref<Object> blip = enemy->minimapSprite;
    enemy->ApplyDamage(enemy->hitPoints);
    EXPECT_FALSE(blip->IsActive());
    // The removal is bracketed by half a second on either side: for the Tank's 60, the root must
    // exist at 59.5 s and be gone at 60.5 s.
    Run(Duration(kind.removedAfter - 0.5f));
    EXPECT_TRUE(root);
    Run(1s);
    EXPECT_FALSE(root);
}

INSTANTIATE_TEST_SUITE_P(
    , PlayEachEnemy,
    testing::Values(Kind{"Fighter", {0, 600, 6500}, true, true, 5}, Kind{"Interceptor", {0, 600, 4000}, true, true, 5},
                    Kind{"Bomber", {0, 800, 3000}, true, false, 5}, Kind{"Helicopter", {0, 540, 2500}, true, true, 5},
                    Kind{"Tank", {0, 440, 2500}, true, true, 60}, Kind{"Vehicle", {0, 0, 2500}, true, false, 10},
                    Kind{"MissileSite", {0, 0, 5000}, false, true, 12}, Kind{"Bunker", {0, 0, 2500}, false, false, 12},
                    Kind{"Ship", {0, 0, 5500}, true, true, 10}, Kind{"Carrier", {0, 0, 5000}, true, true, 10}),
    testing::PrintToStringParamName());

TEST_F(PlayEnemies, TheDeadHoldTheirFire) {
    // Named so, they die unseen and their brains run on.
    Enter(
        R"({name: EnemyW, use: enemies/MissileSite, position: [0, 0, 2000], set: {MissileShooterAI.missileInterval: 0.3}}
             {name: EnemyW, use: enemies/Fighter, position: [0, 900, 2000], set: {AircraftAI.missileLaunchDelay: 0.3}}
             {name: EnemyW, use: enemies/Helicopter, position: [0, 600, 1000], rotation: [0, 170, 0]}
             {name: EnemyW, use: enemies/Tank, position: [0, 0, 1000], rotation: [0, 170, 0]}
             {name: EnemyW, use: enemies/Ship, position: [0, 0, 1000], rotation: [0, 170, 0], set: {"Hull:ShipAI.missileInterval": 0.3}})");
    Run(0.9s);
    // Without shots in the air the loop below would prove nothing.
    ASSERT_GT(ShotsInFlight(), 5);
    for (const auto& enemy : FindComponents<DamageReceiver>()) enemy->ApplyDamage(1e9f);
    // Comparing with the frame before, not with the start, shows up a new shot even after many old
    // ones have expired.
    for (int frame = 0; frame < 180; ++frame) {
        const int before = ShotsInFlight();
        RunFrames();
        ASSERT_LE(ShotsInFlight(), before);
    }
}

TEST_F(PlayEnemies, AProximityGroupFollowsThePlayerAndFiresAtItsOwnPace) {
    Enter(
        R"({name: Near, children: [{name: Ship, use: enemies/Ship, position: [0, 0, 2500], set: {"Hull:ShipAI.missileInterval": 1}}]}
             {name: Far, children: [{use: enemies/Bunker}]}
             {components: {ProximityActivation: {distance: 1000, objectGroup: /Near, enemies: [/Near/Ship/Hull]}}}
             {position: [0, 500, 2000], components: {ProximityActivation: {distance: 1000, objectGroup: /Far}}})");
    // An extra Reactivate must not quicken the fire: 3.05 s at an interval of 1 s still leaves two
    // live missiles.
    Enemy("Near")->ai->Reactivate();
    Run(3.05s);
    EXPECT_TRUE(Named("Near").IsActive()) << "the player was near from the start";
    EXPECT_FALSE(Named("Far").IsActive());
    EXPECT_EQ(MissilePool::Instance()->liveMissiles.Count(), 2);

    // By now the jet has left the first trigger's 1000 units and come within the second's, so the
    // groups have swapped.
    Run(5s);
    EXPECT_FALSE(Named("Near").IsActive());
    EXPECT_TRUE(Named("Far").IsActive());
}

TEST_F(PlayEnemies, ABomberHitsTheDefendedTargetWithItsWholeBayOnce) {
    Enter(
        R"({name: Depot, tag: DefendTarget, layer: Friend, position: [3000, 0, 0], components: {Collider: {size: [200, 40, 260]}, DeffendTarget: {life: 1000, ignoreL8n: true}}}
             {name: Route, children: [{position: [3000, 200, -1500]}, {position: [3000, 200, 1500]}]}
             {use: enemies/Bomber, position: [3000, 200, 1500], set: {PathFollower.parentWpt: /Route}})");
    Run(70s);
    // Six hits of 25 leave 850; a second load dropped within the 70 s would leave less.
    EXPECT_EQ(Find<DeffendTarget>().life, 1000 - 6 * 25);
}

TEST_F(PlayEnemies, APathStartsAtItsOffsetAndLoopsFromItsFirstPoint) {
    OpenYaml(R"([{name: Route, children: [{position: [0, 0, 100]}, {position: [100, 0, 100]}, {position: [100, 0, 0]}]},
                 {name: Walker, components: {PathFollower: {parentWpt: /Route, getWptsFromParent: true, waypointOffset: 2, loop: true, speed: 50, wptPrecision: 2}}}])");
    PathFollower& follower = Find<PathFollower>();
    // From the origin, offset 2 heads for [100, 0, 0]. At speed 50 the walker is halfway after 1 s
    // and arrives just before 2 s, when the index wraps to 0.
    Run(1s);
    EXPECT_NEAR(follower.Owner().Position().x, 50, 2);
    ASSERT_TRUE(RunUntil([&] { return follower.wpindx == 0; }, 1.1s));

    // The rest of the round is about 141 + 100 + 100 units, nearly 7 s at speed 50, so 10 s cover
    // it and leave time for a wrong second arrival.
    follower.loop = false;
    int arrivals = 0;
    follower.onArrival.Subscribe([&] { ++arrivals; });
    Run(10s);
    EXPECT_EQ(arrivals, 1);
    EXPECT_LE(Distance(follower.Owner().Position(), {100, 0, 0}), 2);
}

TEST(Dogfighter, SteersHarderTheFurtherTheTargetIsOffItsNose) {
    const Cone cone = Cone::OfWidth(30);
    // The values fit 0.2 plus the degrees beyond half the width, divided by the width and capped
    // at 1: 30 gives 0.2 + 15/30 = 0.7, and 300, which is 60 to the other side, gives -(0.2 + 1).
    // Straight behind gives 0.
    for (const auto& [angle, steering] :
         {std::pair(10.f, 0.f), {15, 0}, {30, 0.7f}, {180, 0}, {300, -1.2f}, {340, -0.2f - 1 / 6.f}})
        EXPECT_NEAR(cone.Correction(angle), steering, 1e-5f) << angle;
}

TEST_F(PlayEnemies, ADogfighterClimbsOverWhatLiesAhead) {
    Enter(R"({name: Wall, layer: Ground, position: [0, 200, -3000], components: {Collider: {size: [9000, 400, 100]}}}
             {use: enemies/Interceptor, position: [0, 200, -5000], set: {State_SeekTarget.seekOnStart: false}})");
    const Object& airplane = Named("Interceptor");
    // The wall's near face is at -3000 - 50 = -3050 and its top at 200 + 200 = 400, so the
    // airplane must be above it on reaching it.
    ASSERT_TRUE(RunUntil([&] { return airplane.Position().z > -3050; }, 20s));
    EXPECT_GT(airplane.Position().y, 400);
}

TEST_F(PlayEnemies, TheSceneryRunsItsCourse) {
    EnterScene("test/ProvingGround");
    EXPECT_TRUE(RunUntil([&] { return Shows("Turn back now"); }, 3s));
    Find<GroupMessagePlayer>().Play();
    RunFrames(10);
    EXPECT_TRUE(Shows("The range is yours"));
    Find<ChangeTarget>().ToggleTarget();
    EXPECT_EQ(Find<State_SeekTarget>().target->name, "Airliner");

    Run(6s);
    EXPECT_EQ(Jet().life, Jet().totalLife - 25) << "the long-range missile";
    EXPECT_EQ(Find<EnemyAI>("Courier").wayPoint, Named("Last").Position());
    EXPECT_EQ(Named("Airliner").ChildCount(), 0) << "it drops its load on arrival";
    EXPECT_LT(Distance(Named("Drone").Position(), Named("First").Position()), 31);

    Find<DestroyWithin>().DestroyAllWithin();
    EXPECT_TRUE(IsDead(Enemy("Mined ship")));
    EXPECT_FALSE(IsDead(Enemy("Courier")));
}

TEST_F(PlayEnemies, TheCarriersDeathFailsTheMissionOnce) {
    EnterScene("test/ProvingGround");
    CarrierController& carrier = Find<CarrierController>();
    int endings = 0;
    GameController::Instance()->onMissionEnd.Subscribe([&] { ++endings; });
    carrier.DamageReceived(500);
    EXPECT_FLOAT_EQ(carrier.lifeSprite->size.x, 80);
    carrier.DamageReceived(500);
    EXPECT_TRUE(GameController::Instance()->MissionEnded());
    // A second failure after the carrier's own must not raise another ending.
    GameController::Instance()->MissionFailed();
    Run(5s);  // three seconds, and the failure line heard out
    EXPECT_EQ(endings, 1);
}

TEST_F(PlayEnemies, ASentryHoldsItsFireUntilThePlayerSpringsItsAmbush) {
    EnterScene("test/ProvingGround");
    // This point is about 1237 units from the jet, and the ambush must not spring until the jet is
    // within 900.
    const Vec3 ahead = Jet().Owner().PointToWorld({0, -300, 1200});
    Named("Sentry").SetPosition(ahead);
    Named("Ambush").SetPosition(ahead);
    const TankAI& sentry = Find<TankAI>("Sentry");
    Run(1s);
    EXPECT_FALSE(sentry.shoot) << "in range, but holding its fire";
    EXPECT_TRUE(RunUntil([&] { return sentry.shoot; }, 4s));
    EXPECT_LT(Distance(Jet().Owner().Position(), ahead), 900);
}

}  // namespace

}  // namespace talvoran
