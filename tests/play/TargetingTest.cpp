/*
 * Checks how enemies are locked, marked and named on the display, and how the player is warned of
 * missiles and pointed to mission targets. Several tests share one course: select a weapon, spawn
 * an enemy ahead of the jet, wait for LockTarget to report it, then change the enemy or the state
 * of the game and see whether the lock, the inset camera and the texts follow. LockTarget and the
 * display are reached through their single instances, so enemies left from one step can affect the
 * next. Waits are bounded, and a lock that should not come is one that has not come in that time.
 */
#include <algorithm>
#include <ranges>

#include "engine/render/Camera.h"
#include "engine/system/Screen.h"
#include "engine/ui/ShownText.h"
#include "engine/ui/sprites/SpriteLayer.h"
#include "engine/ui/sprites/Sprites.h"
#include "game/enemies/DamageReceiver.h"
#include "game/enemies/EnemyAI.h"
#include "game/flight/AirplaneMotion.h"
#include "game/missions/GameController.h"
#include "game/presentation/hud/HUD.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/input/ScreenInput.h"
#include "game/presentation/targets/EnemyController.h"
#include "game/weapons/WeaponManager.h"
#include "game/weapons/pools/MissilePool.h"
#include "game/weapons/targeting/EnemyLabel.h"
#include "game/weapons/targeting/LockTarget.h"
#include "game/weapons/targeting/MissileDetection.h"
#include "support/Arena.h"

namespace talvoran {

namespace {

using Slot = WeaponManager::Slot;

class PlayTargeting : public Arena {
public:
    // Empty when nothing is locked.
    static Ref<Object> Locked() { return LockTarget::Instance()->NearestTarget(); }
    // Returns as soon as this very object is the locked one. A false answer takes the full 1.5 s,
    // which is what the tests for a missing lock rely on.
    bool Locks(const Object& target) {
        return RunUntil([&] { return Locked().Get() == &target; }, 1.5s);
    }
    // The offset is in the jet's own axes, so the enemy appears 2800 m in front of the nose
    // whatever the heading.
    static Object& SpawnAhead(const std::string& enemy, float right = 0) {
        return Spawn("enemies/" + enemy, Jet().Owner().PointToWorld({right, 0, 2800}));
    }
    // The inset's camera is a child of the enemy. An enemy without one counts as not shown.
    static bool ShowsInset(const Object& enemy) {
        const Ref<Camera> inset = enemy.GetInChildren<Camera>();
        return inset && inset->IsRunning();
    }
};

TEST_F(PlayTargeting, WhatEachWeaponMayLock) {
    const struct {
        const char* enemy;
        bool agmOnly;
        // The slots that must lock the enemy; the other slots tried must not. The flag takes the
        // bomb away from the bunker, yet leaves the tank open to all four.
        List<int> slots;
    } cases[] = {{"Helicopter", false, {Slot::MissileSlot, Slot::MultiSlot}},
                 {"Tank", true, {Slot::MissileSlot, Slot::MultiSlot, Slot::BombSlot, Slot::AirToGroundSlot}},
                 {"Bunker", false, {Slot::BombSlot, Slot::AirToGroundSlot}},
                 {"Bunker", true, {Slot::AirToGroundSlot}}};
    Enter();
    for (const auto& each : cases) {
        Object& enemy = SpawnAhead(each.enemy);
        enemy.Get<EnemyAI>()->lockAgmOnly = each.agmOnly;
        for (int slot = 0; slot < Slot::RocketSlot; ++slot) {
            SelectWeapon(slot);
            EXPECT_EQ(Locks(enemy), each.slots.Contains(slot)) << each.enemy << " with " << slot;
            // Holds even for a weapon that may not lock the enemy: LockTarget knows of it as a
            // candidate, whichever weapon is selected.
            EXPECT_TRUE(LockTarget::Instance()->LockContains(enemy));
        }
        // Removed at once, so that the next case has just one enemy to lock.
        enemy.DestroyNow();
    }
}

TEST_F(PlayTargeting, HoweverALockedTargetGoesTheNextIsLockedAndShown) {
    // Four ways for a target to go: destroyed outright, switched off, moved out of view, and
    // killed by damage. Nothing is cleaned up between them, so the next round must also lock its
    // new enemy despite what the last one left.
    const std::function<void(Object&)> ends[] = {[](Object& enemy) { enemy.Get<DamageReceiver>()->DestroyObject(); },
                                                 [](Object& enemy) { enemy.SetActive(false); },
                                                 [](Object& enemy) {
                                                     // The enemy lives on here, so the lock must end
                                                     // without a death.
                                                     enemy.Translate({2500, 0, 0});
                                                 },
                                                 [](Object& enemy) { enemy.Get<DamageReceiver>()->ApplyDamage(1000); }};
    Enter();
    SelectWeapon(Slot::MissileSlot);
    for (const auto& end : ends) {
        Object& enemy = SpawnAhead("Helicopter");
        ASSERT_TRUE(Locks(enemy));
        Run(0.5s);
        EXPECT_TRUE(ShowsInset(enemy));
        EXPECT_TRUE(Shows("Gunship"));

        end(enemy);
        Run(1s);
        EXPECT_FALSE(Locked());
        EXPECT_FALSE(Shows("Gunship"));
    }
}

TEST_F(PlayTargeting, OneLockAndOneInsetAtATime) {
    Enter();
    SelectWeapon(Slot::MissileSlot);
    Object& first = SpawnAhead("Helicopter");
    ASSERT_TRUE(Locks(first));
    // Close beside the first and also in view, so the count below shows that a second candidate
    // does not add a second lock.
    Object& second = SpawnAhead("Bomber", 100);
    Run(1s);
    EXPECT_EQ(LockTarget::Instance()->LockedEnemies().Count(), 1);

    // The first inset is still shrinking when it is told once more to go.
    first.Translate({1500, 0, 0});
    ASSERT_TRUE(Locks(second));
    // The repeated call must neither bring the first inset back nor close the one that has just
    // opened for the second enemy.
    first.GetInChildren<EnemyController>()->CameraOff();
    Run(0.5s);
    EXPECT_FALSE(ShowsInset(first));
    EXPECT_TRUE(ShowsInset(second));
    EXPECT_TRUE(Shows("Bomber"));
}

TEST_F(PlayTargeting, MarkersStandClearOfTheDisplaysBoxesAndOfTheAircraft) {
    Enter();
    SelectWeapon(Slot::MissileSlot);
    Run(0.5s);
    const auto readOut = [](const std::string& unit) {
        for (const ShownText& shown : SpriteTexts())
            if (shown.text.ends_with(unit)) return shown.center;
        // Throwing fails the test, where a made-up point could pass as a place without a marker.
        throw std::runtime_error("no read-out in " + unit);
    };
    const Camera& view = *Camera::Main();
    const SpriteButton& radar = *ScreenInput::Instance()->minimap_btn;
    const struct {
        const char* where;
        Vec2 point;
        bool shown;
    } cases[] = {{"in the open sky", Screen::Size() * Vec2(0.3f, 0.72f), true},
                 {"on the speed", readOut(" kts"), false},
                 {"on the altitude", readOut(" Ft"), false},
                 {"on the pause button", PointOn("PauseButton"), false},
                 {"on the radar", radar.ToScreen().Bounds(RectBetween({}, radar.Size())).Center(), false},
                 {"beyond the aircraft", Vec2(view.WorldToScreen(Jet().Owner().Position())), false}};
    for (const auto& each : cases) {
        // Placed 1500 m out along the ray through the screen point, so that its marker would fall
        // on that point. On a screen of 1280 by 720, the open sky is at about (384, 518).
        Object& enemy = Spawn("enemies/Helicopter", view.ScreenRay(each.point).At(1500));
        // The enemy must be known to LockTarget first. Only then does a missing marker say
        // something about the place and not about an enemy that has yet to be noticed.
        ASSERT_TRUE(RunUntil([&] { return LockTarget::Instance()->LockContains(enemy); }, 1s)) << each.where;
        Run(0.1s);
        EXPECT_EQ(LockTarget::Instance()->ShowsMarkerOf(enemy), each.shown) << each.where;
        enemy.DestroyNow();
        Run(0.5s);
    }

    // The inset has a frame only while an enemy is locked, so its place cannot stand in the table.
    // It is read after a second, when the frame has had time to open.
    Object& locked = SpawnAhead("Helicopter");
    ASSERT_TRUE(Locks(locked));
    Run(1s);
    const Rect inset = locked.GetInChildren<EnemyController>()->FrameRect();
    Object& beyond = Spawn("enemies/Helicopter", view.ScreenRay(inset.Center()).At(1500));
    ASSERT_TRUE(RunUntil([&] { return LockTarget::Instance()->LockContains(beyond); }, 1s));
    Run(0.1s);
    EXPECT_FALSE(LockTarget::Instance()->ShowsMarkerOf(beyond)) << "on the enemy's inset";
}

TEST_F(PlayTargeting, TheInsetAndTheBossBarNameTheEnemyInThePlayersLanguage) {
    const struct {
        const char *language, *gunship, *boss;
    } cases[] = {{"ru", "Вертолёт", "Фрегат Marauder"}, {"jp", "攻撃ヘリ", "フリゲートMarauder"}};
    for (const auto& each : cases) {
        // Written before the restart, so that the new run begins with this language. The doubled
        // braces are fmt's escape for single ones: the first round writes {"language": "ru"}.
        WriteDataFile("prefs.json", fmt::format(R"({{"language": "{}"}})", each.language));
        Restart();
        Enter();
        SelectWeapon(Slot::MissileSlot);
        ASSERT_TRUE(Locks(SpawnAhead("Helicopter")));
        Run(1s);
        EXPECT_TRUE(Shows(each.gunship));
        EnterScene("missions/FirstStrike");
        EXPECT_TRUE(RunUntil([&] { return bool(Shows(each.boss)); }, 3s)) << each.language;
    }
}

TEST_F(PlayTargeting, TheInsetsPictureRunsOnlyOnceItsFrameIsOpenAndNeverOverTheOfferAfterACrash) {
    Enter();
    SelectWeapon(Slot::MissileSlot);
    Object& enemy = SpawnAhead("Helicopter");
    // Held by Ref, as the enemy may be destroyed while it is watched; the loop below tests both
    // before using them.
    const Ref<EnemyController> inset = enemy.GetInChildren<EnemyController>();
    const Ref<Camera> picture = inset->camObj->Get<Camera>();
    const Asset<Texture> standby = UIManager::Instance()->uiHangarEnd->Picture("inset_standby.png");
    // Looks through all the sprites now shown, as the standby picture is told by its texture and
    // not by its node.
    const auto wearsStandby = [&] {
        return std::ranges::any_of(SpriteLayer::AllShown(), [&](const Ref<SpriteNode>& node) {
            const auto* sprite = dynamic_cast<const Sprite*>(node.Get());
            return sprite && sprite->picture == standby;
        });
    };
    // Each frame in which the frame shows: its height, and whether the picture runs.
    std::vector<std::pair<float, bool>> seen;
    // Steps one frame at a time, and ends early if the inset is destroyed. Frames in which the
    // inset's frame is hidden are not recorded.
    const auto watch = [&](Duration time) {
        for (Duration left = time; left > 0s && inset; left -= Duration(frameTime)) {
            RunFrames();
            if (!inset || !picture || !inset->ShowsFrame()) continue;
            seen.emplace_back(inset->FrameRect().height, picture->IsRunning());
            EXPECT_NE(picture->IsRunning(), wearsStandby()) << "the frame's own screen shows exactly while the picture "
                                                               "is off, at "
                                                            << Time::Now() << " s";
        }
    };
    watch(2s);
    enemy.Translate({2500, 0, 0});  // out of view, which lets go of the lock
    watch(1s);
    EXPECT_FALSE(inset->ShowsFrame());

    ASSERT_FALSE(seen.empty());
    // The tallest height recorded is taken as that of the open frame.
    const float open = std::ranges::max_element(seen)->first;  // the pairs order by height first
    int growing = 0, running = 0, closing = 0;
    bool wasOpen = false;
    // Sorts the records by whether full height has been reached. Heights of 40 off, 90 on and 50
    // off give one growing, one running and one closing. A record at full height with the picture
    // off counts as closing, since wasOpen is set before the count.
    for (const auto& [height, runs] : seen) {
        EXPECT_TRUE(!runs || height == open) << "the picture runs in a frame still opening or closing: " << height;
        wasOpen = wasOpen || height == open;
        if (runs)
            ++running;
        else
            ++(wasOpen ? closing : growing);
    }
    EXPECT_GE(growing, 5) << "it grew";
    EXPECT_GT(running, 20) << "it showed";
    EXPECT_GE(closing, 5) << "it shrank";

    Object& next = SpawnAhead("Helicopter");
    ASSERT_TRUE(Locks(next));
    Run(1s);
    ASSERT_TRUE(ShowsInset(next));
    Jet().Dead();
    // Two frames are too few for the slow closing seen above, so the picture must be cut off at
    // once.
    RunFrames(2);
    EXPECT_FALSE(ShowsInset(next));
}

TEST_F(PlayTargeting, TheInsetIsAwayDuringThePause) {
    Enter();
    SelectWeapon(Slot::MissileSlot);
    Object& enemy = SpawnAhead("Helicopter");
    ASSERT_TRUE(Locks(enemy));
    Run(0.5s);
    const Ref<Camera> inset = enemy.GetInChildren<EnemyController>()->camObj->Get<Camera>();
    Tap("Pause");
    EXPECT_FALSE(Camera::All().Contains(inset));
    Run(0.5s);
    Click("Resume");
    EXPECT_TRUE(Camera::All().Contains(inset));
}

TEST_F(PlayTargeting, AResetLeavesOneScanWhichDisablingEnds) {
    Enter();
    // Were an earlier scan still running beside the one that Reset starts, it would go on locking
    // after Disable, and the second wait for a lock would succeed.
    LockTarget::Instance()->Reset();
    Object& enemy = SpawnAhead("Helicopter");
    ASSERT_TRUE(Locks(enemy));
    LockTarget::Instance()->Disable();
    EXPECT_FALSE(Locks(enemy));
    EXPECT_FALSE(LockTarget::Instance()->LockContains(enemy));
}

TEST_F(PlayTargeting, TheWarningQuickensUntilTheHitAndEndsWithTheMission) {
    Enter();
    const MissileDetection& warning = *MissileDetection::Instance();
    // Each call makes a new launcher 2600 m ahead of the jet and fires one missile from it at the
    // player.
    const auto launch = [] {
        Object& launcher = *Object::Create("Launcher");
        launcher.SetPosition(Jet().Owner().PointToWorld({0, 0, 2600}));
        MissilePool::Instance()->EnemyLaunch(MissilePool::Type::ENEMY_SIMPLE, launcher, Jet().Owner(), 0);
    };
    launch();
    Run(0.2s);
    EXPECT_TRUE(warning.showingMsg);
    EXPECT_NEAR(warning.alertTimeInterval, 0.9f, 0.01f);
    EXPECT_TRUE(RunUntil([&] { return warning.alertTimeInterval < 0.2f; }, 8s));
    EXPECT_TRUE(RunUntil([&] { return !warning.showingMsg; }, 2s));
    // The one hit must cost exactly 12, so nothing else may have harmed the jet: a total of 100
    // would leave 88.
    EXPECT_EQ(Jet().life, Jet().totalLife - 12);

    launch();
    Run(0.2s);
    // The second missile is still in the air at this point. The panel is then looked at every
    // tenth of a second for 2 s, so a brief return would show as well.
    GameController::Instance()->MissionCompleted();
    for (int i = 0; i < 20; ++i) {
        Run(0.1s);
        EXPECT_FALSE(HUD::Instance()->missileWarningPanel->IsActive());
    }
}

TEST_F(PlayTargeting, TheCompassPointsAtTheNearestMissionTarget) {
    // The two targets lie on opposite sides, Far at twice the distance, so the sign of the
    // compass's turn tells which one it has chosen.
    Enter(R"({name: Far, use: enemies/Bunker, position: [-60000, 0, 0], set: {DamageReceiver.isMissionTarget: true}}
             {name: Near, use: enemies/Bunker, position: [30000, 0, 0], set: {DamageReceiver.isMissionTarget: true}})");
    // Read as a signed angle from zero, so that a rotation of 270 compares as -90.
    const auto turn = [] { return DeltaAngle(0, ScreenInput::Instance()->compass->rotation); };
    Run(2s);
    // The 3 degrees leave room for the jet's own flight: at 30,000 m they make about 1,570 m to
    // the side.
    EXPECT_NEAR(turn(), -90, 3);
    Enemy("Near")->ApplyDamage(1000);
    Run(1.2s);
    EXPECT_NEAR(turn(), 90, 3);
    Enemy("Far")->ApplyDamage(1000);
    Run(1.2s);
    // With no mission target left, the compass goes back to exactly zero.
    EXPECT_EQ(turn(), 0);
}

TEST_F(PlayTargeting, LabelsLockTheNearestAndLetGoOfTheDead) {
    EnterScene("test/ProvingGround");
    EnemyLabel& labels = Find<EnemyLabel>();
    ASSERT_TRUE(RunUntil([&] { return labels.isTargetLocked; }, 3s));
    const Ref<Object> first = labels.Target();
    EXPECT_EQ(labels.visibleEnemies.front()->name, "Courier");
    EXPECT_EQ(labels.ClosestEnemy()->name, "Courier");
    first->Get<DamageReceiver>()->ApplyDamage(1000);
    Run(0.1s);
    // Satisfied by another enemy as well as by none; what counts is that the dead one is let go.
    EXPECT_NE(labels.Target(), first);

    EXPECT_FALSE(labels.IsEnemyOn6());
    // 400 m behind and 50 m to the side is about 7 degrees off the tail, and the Hunter is given
    // the jet's own heading.
    Named("Hunter").SetPosition(Jet().Owner().PointToWorld({50, 0, -400}));
    Named("Hunter").SetRotation(Jet().Owner().Rotation());
    EXPECT_TRUE(labels.IsEnemyOn6());
}

}  // namespace

}  // namespace talvoran
