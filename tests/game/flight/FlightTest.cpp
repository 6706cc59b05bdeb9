/*
 * Flies the aircraft through simulated time and compares its attitude, speed, life, effects and
 * display with what the settings of the model predict. A test usually takes off, puts the body at
 * a height or angle, sets the stick or holds the boost, and lets a span of time run before it
 * reads. The body that moves and the model drawn on it are separate objects with their own angles,
 * so the tests say which of the two they mean. Changes to a scene file or to the controls must be
 * taken up by a restart or by the mover before they are measured.
 */
#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/app/StateKeeper.h"
#include "game/flight/Cockpit.h"
#include "game/flight/DummyAirplane.h"
#include "game/flight/PlaneManager.h"
#include "game/missions/GameController.h"
#include "game/presentation/camera/FollowAirplane.h"
#include "game/weapons/AirplaneCombat.h"
#include "support/Flying.h"

namespace talvoran {

namespace {

using PlayFlight = Flying;
using Boost = MoverController::BoostStates;

TEST_F(PlayFlight, SimpleSteeringTurnsAtTheAgilityAndBanksOnlyTheModel) {
    TakeOff();
    Steer({1, 0});
    Run(1s);
    // Agility is a rate in degrees per second, so one second of full stick turns the heading by
    // about that much. The bank appears in the model's local angle while the body's roll stays at
    // zero.
    EXPECT_NEAR(Attitude().y, Motion().airplane->agility, 2);
    EXPECT_NEAR(Attitude().z, 0, 0.01);
    EXPECT_NEAR(Motion().airplane->Owner().LocalEuler().z, 130, 1);
    EXPECT_LT(Motion().airplane->Owner().Right().y, -0.7) << "the right wing dips";
    EXPECT_NEAR(Find<FollowAirplane>().tiltObj->LocalEuler().z, 162.6, 0.5);

    Steer({0, 0});
    Run(0.5s);
    // The steering value fades by one unit per second: from 1 it is about 0.5 after half a second
    // and exactly 0 after the whole.
    EXPECT_NEAR(Mover().yaw, 0.5, 0.04);
    Run(0.5s);
    EXPECT_EQ(Mover().yaw, 0);

    Place(1000, {0, 0, 60});
    Run(0.5s);
    // Simple steering also levels a rolled body, at 0.8 of the agility per second, so half a
    // second takes 0.4 of it off the 60 degrees.
    EXPECT_NEAR(Attitude().z, 60 - 0.4 * Motion().airplane->agility, 1);
}

TEST_F(PlayFlight, AdvancedSteeringRollsTheBodyAndTurnsWithTheBank) {
    TakeOff();
    StateKeeper::Instance().advancedControls = StateKeeper::Instance().invertY = true;
    // Called after the settings change, so that the mover flies by them from here on.
    Mover().CheckControls();
    // The expected angles below hold for an agility of 45 and scale with it: 50 degrees of roll or
    // 20 of pitch in 0.2 seconds.
    const float perStep = Motion().airplane->agility / 45;
    Steer({1, 0});
    Run(0.2s);
    EXPECT_NEAR(Attitude().z, -50 * perStep, 7);

    Steer({0, 0});
    // The stick is centred, so the turn that follows comes from the bank alone: 20 * 1.5 = 30
    // degrees in 0.4 seconds at an agility of 45.
    Place(1000, {0, 0, -90});
    Run(0.4s);
    EXPECT_NEAR(Attitude().y, 20 * 1.5 * perStep, 2);

    Place(1000);
    Steer({0, 1});
    Run(0.2s);
    EXPECT_NEAR(Attitude().x, -20 * perStep, 3) << "inverted, a stick pushed up climbs";
}

TEST_F(PlayFlight, MotionIsEvenAtAnyFrameRate) {
    TakeOff();
    for (const int rate : {30, 60, 144}) {
        frameTime = 1.0 / rate;
        Run(1s);
        for (int frame = 0; frame < 30; ++frame) {
            // Measures the drawn pose, not the physics position. A picture that moved only with
            // fixed steps would stand still in some frames and jump in others. At a throttle of
            // 120 and 60 frames a second, each frame must move 2 units.
            const float before = Motion().Owner().DrawnPose().position.z;
            RunFrames();
            EXPECT_NEAR((Motion().Owner().DrawnPose().position.z - before) * rate, Mover().throttle, 0.5) << rate;
        }
    }
}

TEST_F(PlayFlight, AFullBoostEndsInACooldownAndAShortOneDoesNot) {
    TakeOff();
    const Airplane& jet = *Motion().airplane;
    // Seconds needed to climb from cruise to boost speed, for instance 200 units at 100 per second
    // in 2 seconds. The waits are built from it, so they follow the aircraft's own values.
    const Duration ramp((jet.boostSpeed - jet.speed) / jet.boostAccel);
    const Camera& camera = *Find<FollowAirplane>().cam1;
    const Object& flame = *jet.Owner().FindDescendant("Flame");

    Press("Boost");
    Run(ramp + 0.1s);
    EXPECT_EQ(Mover().throttle, jet.boostSpeed);
    EXPECT_NEAR(camera.fieldOfView, 100, 1);
    EXPECT_TRUE(flame.IsActive() && jet.LeftTrail->IsActive());
    // The key stays down for longer than the boost can last, and the extra ramp gives the throttle
    // time to fall back to cruise.
    Run(Duration(jet.boostTime) + ramp);
    Release("Boost");
    // A press during the cooldown must not start another boost.
    Tap("Boost");
    EXPECT_EQ(Mover().boostState, Boost::COOLDOWN);
    EXPECT_EQ(Mover().throttle, jet.speed);
    EXPECT_EQ(camera.fieldOfView, 60);
    EXPECT_FALSE(flame.IsActive() || jet.LeftTrail->IsActive());
    Run(Duration(jet.boostCooldown));
    EXPECT_EQ(Mover().boostState, Boost::READY);

    Hold("Boost", 0.5s);
    EXPECT_EQ(Mover().boostState, Boost::FADING);
    // Pressed again while the first boost is fading. Neither of the two runs its full time, so the
    // end is READY without a cooldown.
    Hold("Boost", 0.7s);
    EXPECT_TRUE(flame.IsActive()) << "a new boost keeps the flames that were going out";
    Run(ramp + 0.1s);
    EXPECT_EQ(Mover().boostState, Boost::READY);
}

TEST_F(PlayFlight, LowFlightBouncesOnTheEasierMissionsAndKillsOnTheHarder) {
    for (const auto& [difficulty, lifeLeft] : {std::pair{"EASY", 0.9f}, {"MEDIUM", 0.8f}, {"HARD", 0.f}}) {
        // The dive starts at a height of 150 with the nose 30 degrees down. The sea's box is
        // centred at -50 and 100 high, so its surface lies at 0. Doubled braces are literal ones
        // for the formatter.
        WriteContent(fmt::format("scenes/{}.yaml", difficulty), fmt::format(R"(objects:
  - {{use: rigs/Flight, set: {{"PlayerBody:position": [0, 150, 0], "PlayerBody:rotation": [30, 0, 0]}}}}
  - {{name: Mission, components: {{MissionManager: {{}}, Mission: {{difficult: {}, type: DESTROY, waitForEventToEnd: true, textAsset: {{text: text/missions/AirBase.xml}}}}}}}}
  - {{name: Sea, tag: water, layer: Water, components: {{Collider: {{center: [0, -50, 0], size: [9000, 100, 9000]}}}}}}
)",
                                                                            difficulty));
        Restart();
        TakeOff(difficulty);
        Run(3s);
        EXPECT_FLOAT_EQ(Motion().LifeNormalized(), lifeLeft) << difficulty;
        EXPECT_EQ(Motion().airplane->Owner().IsActive(), lifeLeft > 0) << difficulty;
        // After a bounce the nose points 15 degrees up, since a negative x is a climb.
        EXPECT_NEAR(Attitude().x, lifeLeft > 0 ? -15 : 0, 0.1) << difficulty;
    }
}

TEST_F(PlayFlight, GroundAvoidanceNeedsGroundAndRunningTime) {
    TakeOff();
    Place(40);
    Mover().ReactivateAltitudeMeasurement();
    // With time stopped, frames still run, and none of them may lift the aircraft.
    Time::SetScale(0);
    RunFrames(10);
    EXPECT_EQ(Mover().Owner().Position().y, 40);

    Time::SetScale(1);
    // Without the sea there is nothing below to measure: the display reads zero, yet that must not
    // be taken for a height at which to climb or to lose life.
    Named("Sea").SetActive(false);
    Mover().ReactivateAltitudeMeasurement();
    Run(1s);
    EXPECT_TRUE(Shows("Alt: 0 Ft"));
    EXPECT_EQ(Mover().Owner().Position().y, 40);
    EXPECT_EQ(Motion().LifeNormalized(), 1);
}

TEST_F(PlayFlight, DamageSmokesForAWhileThenBurnsUntilRepaired) {
    TakeOff();
    AirplaneMotion& jet = Motion();
    jet.ApplyDamage(10);
    EXPECT_FALSE(jet.damageSmoke->IsEmitting());
    // Life goes from 90 to 79, and only the second hit starts the smoke. It lasts about five
    // seconds, which the reads at 4.8 and 5.2 seconds enclose.
    jet.ApplyDamage(11);
    EXPECT_TRUE(Shows("79%"));
    Run(4.8s);
    EXPECT_TRUE(jet.damageSmoke->IsEmitting());
    Run(0.4s);
    EXPECT_FALSE(jet.damageSmoke->IsEmitting());

    // Leaves 79 - 54 = 25. The hit of 100 then falls in the protected time and takes nothing. At
    // this life the smoke no longer ends after five seconds.
    jet.ApplyDamage(54);
    jet.SetTemporalyInvencibility(1);
    jet.ApplyDamage(100);
    EXPECT_EQ(jet.life, 25);
    Run(8s);
    EXPECT_TRUE(jet.damageSmoke->IsEmitting() && jet.damageFire->IsEmitting()) << "also after blinking";
    jet.RestoreLife();
    EXPECT_FALSE(jet.damageSmoke->IsEmitting() || jet.damageFire->IsEmitting());
}

TEST_F(PlayFlight, AnObstacleCostsHalfTheLifeAndThrowsTheAircraftUp) {
    TakeOff();
    const Ref<Object> mast = Object::Create("Mast");
    mast->SetPosition(Mover().Owner().Position() + Vec3(0, 0, 100));
    mast->SetLocalScale(Vec3(20));
    mast->Add<Collider>();
    Run(1s);
    EXPECT_EQ(Motion().LifeNormalized(), 0.5f);
    // The flight starts at a height of 1000, so the collision lifts it by 80.
    EXPECT_NEAR(Mover().Owner().Position().y, 1080, 0.1);
}

TEST_F(PlayFlight, ARestoredAircraftFliesOnFromItsStart) {
    TakeOff();
    FollowAirplane& rig = Find<FollowAirplane>();
    rig.SetCam(FollowAirplane::InCockpit);
    Hold("Boost", 2s);
    Find<AirplaneCombat>().CurrentMissile().amount = 0;
    Motion().ApplyDamage(1000);
    // The defeat moves the rig outside, but the pilot's own choice of camera stays stored for the
    // next start.
    EXPECT_EQ(rig.camIndx, FollowAirplane::Chase);
    EXPECT_EQ(StateKeeper::Instance().currentCam, FollowAirplane::InCockpit);
    EXPECT_FALSE(Shows("kts"));

    Find<GameController>().Unpause();
    Find<GameController>().ResetAirplane();
    RunFrames();
    // Read after a single frame: the camera has to be back at the start at once, not glide there
    // from the place of the crash.
    EXPECT_LT(Distance(rig.Owner().Position(), {0, 1000, 0}), 40);
    Run(1.5s);
    EXPECT_NEAR(Motion().Owner().Position().z, 1.5 * Mover().throttle, 15);
    // The missiles were set to 0 above, so this also shows that the load was refilled.
    EXPECT_TRUE(Shows("100%") && Shows("kts") && Shows("x08"));
    EXPECT_TRUE(rig.arrowCam->IsRunning());
    EXPECT_FALSE(Motion().tempInv || Mover().IsBoosting());
}

TEST_F(PlayFlight, ASpawnedAircraftShowsItsFlames) {
    // The scene is entered directly instead of through a take-off, so the model under test is the
    // one the plane manager holds there.
    BootInto("test/Showroom");
    Run(1s);
    const Object& model = Find<PlaneManager>().Airplane()->Owner();
    EXPECT_EQ(model.Position(), Vec3(0, -2, 25));
    EXPECT_TRUE(model.FindDescendant("Flame")->IsActive());
}

TEST_F(PlayFlight, EveryAircraftHasItsRecordsValuesAndACockpit) {
    TakeOff();
    DummyAirplane& stand = Object::Create("Stand")->Add<DummyAirplane>();
    for (const Ref<AirplaneMetadata>& record : Find<PlaneManager>().Airplanes()) {
        stand.InstantiateByID(record->id);
        EXPECT_EQ(stand.airplane->pName, record->pName);
        EXPECT_GT(stand.airplane->boostSpeed, stand.airplane->speed);
        EXPECT_EQ(stand.airplane->ammoLimit.Count(), 5);
        EXPECT_TRUE(stand.airplane->GetCockpit());
        EXPECT_GT(record->Description().size(), 40u);
    }
    // No aircraft has the id 999, so the stand falls back to its custom id.
    stand.customPlaneId = 3;
    stand.InstantiateByID(999);
    EXPECT_EQ(stand.airplane->pName, "Petrel");
}

}  // namespace

}  // namespace talvoran
