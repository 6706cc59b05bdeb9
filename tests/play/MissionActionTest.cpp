/*
 * Flies the shipped missions and checks what the player would see of their enemies, allies,
 * scenery and displays. A test takes off into a mission, often sets the stage by moving the player
 * or an enemy outright, then lets game time run until a condition holds or a limit passes. The
 * waits that later lines depend on are asserted, so a test stops there instead of reading a state
 * that never came. Where a test goes through several missions, languages or screens it restarts
 * between them, and the objects have to be looked up again after each start.
 */
#include <algorithm>
#include <array>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Screen.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/text/WorldText.h"
#include "game/enemies/DamageReceiver.h"
#include "game/enemies/EnemyAI.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/ProximityActivation.h"
#include "game/enemies/air/AirplaneStates.h"
#include "game/enemies/air/BomberAI.h"
#include "game/enemies/deaths/CarrierController.h"
#include "game/enemies/paths/PathFollower.h"
#include "game/enemies/paths/Waypoints.h"
#include "game/enemies/surface/TankAI.h"
#include "game/flight/Airplane.h"
#include "game/flight/FlameExaustor.h"
#include "game/flight/MoverController.h"
#include "game/flight/PlaneManager.h"
#include "game/localization/Localization.h"
#include "game/missions/Mission.h"
#include "game/missions/objectives/MissionTarget.h"
#include "game/missions/objectives/Pickups.h"
#include "game/presentation/hud/CSpriteManager.h"
#include "game/presentation/hud/HUD.h"
#include "game/weapons/AirplaneCombat.h"
#include "game/weapons/MachineGun.h"
#include "game/weapons/WeaponManager.h"
#include "game/weapons/pools/MissilePool.h"
#include "game/weapons/projectiles/MissileController.h"
#include "game/weapons/targeting/EnemyLabel.h"
#include "game/weapons/targeting/LockOn.h"
#include "game/weapons/targeting/LockTarget.h"
#include "support/Sortie.h"

namespace talvoran {

namespace {

/// The shipped missions, flown as they stand: how their scenery, spawns and surprises behave in play.
class PlayMissionAction : public Sortie {
protected:
    /// Puts the player there at once, heading as it was.
    static void Teleport(Vec3 position) {
        // The physics body is moved first and told that this was a jump, then the aircraft is
        // brought to it. In the other order the aircraft would jump to the old place.
        Object& body = MoverController::Instance()->Owner();
        body.SetPosition(position);
        body.Teleported();
        Aircraft().JumpToBody();
    }
    // Multiplying by (1, 0, 1) drops the height from both directions, so only the heading counts.
    // An enemy facing along z with the player 100 to the side, 500 up and 100 ahead reads 45
    // degrees.
    static float DegreesOffThePlayer(const Object& enemy) {
        const Vec3 flat(1, 0, 1);
        return Angle(enemy.Forward() * flat, (Aircraft().Owner().Position() - enemy.Position()) * flat);
    }
};

// The player is moved before anything spawns, so a heading fixed in the scene would miss by far
// more than the few degrees allowed.
TEST_F(PlayMissionAction, WavesAndRaidersSpawnFacingThePlayerWhereverThePlayerIs) {
    TakeOffInto("missions/IslandSiege");
    Teleport({3500, 700, -1500});  // east of the points, which the first wave would face wrongly from the scene
    // Asserted because an empty list would let the loop below pass without checking anything.
    ASSERT_TRUE(RunUntil([] { return Flown().targets.Count() == 3; }, 10s));
    for (const Ref<DamageReceiver>& enemy : Flown().targets) EXPECT_LT(DegreesOffThePlayer(enemy->Owner()), 8);

    Restart();
    TakeOffInto("missions/LastLight");
    Teleport({-3000, 700, -6000});
    // This mission may have targets from the start, so the arrival is seen as growth over this
    // count, and the newcomer is read from the end of the list.
    const int before = Flown().targets.Count();
    ASSERT_TRUE(RunUntil([&] { return Flown().targets.Count() > before; }, 12s));
    EXPECT_LT(DegreesOffThePlayer(Flown().targets.back()->Owner()), 3);
}

TEST_F(PlayMissionAction, TheHillCampSleepsUntilThePlayerComesNearAndAgainOnceThePlayerHasGone) {
    TakeOffInto("missions/Moonlighting");
    // Taken before the camp has had a second to fall asleep, to show that sleeping does not take
    // its members off the list.
    const int targets = Flown().targets.Count();
    Run(1s);
    // The object that the proximity component switches on and off; its state tells whether the
    // camp is awake.
    const Object& guard = *Find<ProximityActivation>().objectGroup;
    EXPECT_FALSE(guard.IsActive()) << "12 km away";
    EXPECT_EQ(Flown().targets.Count(), targets) << "counted all the same";

    // The point is in the tank's own space: 400 above it and 1200 in front, wherever the scene has
    // put it.
    Teleport(Named("Hill tank 1").PointToWorld({0, 400, 1200}));
    ASSERT_TRUE(RunUntil([&] { return guard.IsActive(); }, 1.1s));
    EXPECT_TRUE(RunUntil([&] { return Find<TankAI>("Hill tank 1").shoot; }, 5s)) << "awake, and firing";

    // Back to the middle of the map, far enough for the camp to be switched off again.
    Teleport({0, 700, 0});
    EXPECT_TRUE(RunUntil([&] { return !guard.IsActive(); }, 1.1s));
}

TEST_F(PlayMissionAction, TheColumnsDriveTheirNamedRoadsAndAreHandedEachNextPointOnTheWay) {
    TakeOffInto("missions/DustTrail");
    const List<Ref<Object>> road = WaypointHolder::Instance()->GetWaypoints("EastRoad");
    List<Ref<PathFollower>> column = FindComponents<PathFollower>();
    // Other followers in the scene may use other roads; only those named for this one belong to
    // the column.
    column.RemoveIf([](const Ref<PathFollower>& each) { return each->waypointKeyName != "EastRoad"; });
    ASSERT_EQ(column.Count(), 6);
    // Compares whole lists, so the points must be the same ones in the same order.
    for (const Ref<PathFollower>& each : column) EXPECT_EQ(each->wpts, road);

    // Finds the first vehicle whose AI has been given a point. (0, -1, 0) is the value it holds
    // until then, so any other counts as handed.
    const auto handed = [&] {
        return std::ranges::find_if(
            column, [](const Ref<PathFollower>& each) { return each->Get<EnemyAI>()->wayPoint != Vec3(0, -1, 0); });
    };
    ASSERT_TRUE(RunUntil([&] { return handed() != column.end(); }, 30s));
    // One star for the iterator and one for the reference it points at. The vehicle is kept by
    // reference, so its index can be watched as it drives on.
    const PathFollower& first = **handed();
    EXPECT_EQ(first.wpindx, 0) << "60 m short of the first point";
    // The AI already holds the second point while the follower's index is still 0: the next point
    // is handed over before the current one is reached.
    EXPECT_EQ(first.Get<EnemyAI>()->wayPoint, road[1]->Position());
    EXPECT_EQ(road[0]->Get<Waypoint>()->nextWpt, road[1]);
    EXPECT_TRUE(RunUntil([&] { return first.wpindx == 1; }, 10s)) << "and on its way there";
}

TEST_F(PlayMissionAction, AFuelStoreThatGoesUpTakesItsYardWithIt) {
    TakeOffInto("missions/DownTheThroat");
    // Gathers whatever can take damage within 150 m of a point.
    const auto near = [](Vec3 point) {
        List<Ref<DamageReceiver>> found = FindComponents<DamageReceiver>();
        found.RemoveIf(
            [&](const Ref<DamageReceiver>& each) { return Distance(each->Owner().Position(), point) > 150; });
        return found;
    };
    // Both yards are listed before the explosion, while the receivers still stand where they can
    // be found.
    const List<Ref<DamageReceiver>> yard = near(Named("West yard").Position()),
                                    next = near(Named("East yard").Position());
    ASSERT_EQ(yard.Count(), 3) << "the store and two tanks";
    const int killed = int(Flown().enemiesKilled);
    // Only the depot is hit, with exactly its full hit points. The two tanks get no damage from
    // the test, so their deaths must come from the blast.
    for (const Ref<DamageReceiver>& each : yard)
        if (each->ai->enemyName == "Fuel depot") each->ApplyDamage(each->hitPoints);
    for (const Ref<DamageReceiver>& each : yard) EXPECT_TRUE(each->IsDead()) << each->ai->enemyName;
    EXPECT_EQ(Flown().enemiesKilled, killed + 3) << "each counted";
    for (const Ref<DamageReceiver>& each : next) EXPECT_FALSE(each->IsDead()) << "the next yard stands";
}

TEST_F(PlayMissionAction, ATransportDropsTheAmmunitionOnTheWayAndFliesOnOutOfSight) {
    TakeOffInto("missions/UnderTheRadar");
    // The crates are switched off until they are dropped, so a search of active objects alone
    // would miss them. The ammunition pickup tells them from other bodies.
    List<Ref<Body>> crates = FindComponents<Body>(Include::Inactive);
    crates.RemoveIf([](const Ref<Body>& each) { return !each->Get<AmmoRecharge>(); });
    ASSERT_EQ(crates.Count(), 2);
    for (const Ref<Body>& crate : crates) EXPECT_FALSE(crate->Owner().IsActive()) << "in the bay";

    // Applies one test to both crates, so that a wait can ask for the two at once.
    const auto all = [&](auto test) {
        return std::ranges::all_of(crates, [&](const Ref<Body>& each) { return test(*each); });
    };
    ASSERT_TRUE(RunUntil([&] { return crates[0]->Owner().IsActive(); }, 70s));
    EXPECT_LT(Distance(crates[0]->Owner().Position(), Named("Drop zone").Position()), 40);
    // The second crate must follow within 4 seconds of the first.
    ASSERT_TRUE(RunUntil([&] { return all([](const Body& crate) { return crate.Owner().IsActive(); }); }, 4s));
    // Waits for a velocity of exactly zero, which means a crate that has settled and not one that
    // is merely slow.
    ASSERT_TRUE(RunUntil([&] { return all([](const Body& crate) { return crate.velocity == Vec3(); }); }, 40s))
        << "at rest on what is below";
    Object& crate = crates[1]->Owner();
    EXPECT_LT(crate.Position().y, 400);

    // Emptied first, so that anything above zero afterwards can only have been picked up.
    WeaponManager::Weapons()[0].amount = 0;
    Teleport(crate.Position());
    EXPECT_TRUE(RunUntil([] { return WeaponManager::Weapons()[0].amount > 0; }, 1s)) << "a low pass rearms";
    // Asks for the transport's own switch, which is what turns off once it has flown out of sight.
    EXPECT_TRUE(RunUntil([&] { return !Named("Supply run").IsActiveSelf(); }, 120s));
}

TEST_F(PlayMissionAction, OldSchoolFliesWithTheOldLockOnWhichSeesThroughTheJammer) {
    TakeOffInto("missions/OldSchool");
    while (AirplaneCombat::Instance()->ammoId != WeaponManager::MissileSlot) Tap("NextWeapon");
    EnemyLabel& labels = Find<EnemyLabel>();
    // The old lock-on needs time to settle on a target, and the missile must not be fired before
    // it has.
    ASSERT_TRUE(RunUntil([&] { return labels.isTargetLocked; }, 10s));
    EXPECT_FALSE(LockTarget::Instance()->NearestTarget()) << "the jammer blinds the newer one";
    EXPECT_FALSE(Object::Find("_LockSprite")) << "the marker has settled";
    // Held from before the shot, to be compared with what the missile carries.
    const Ref<Object> target = labels.Target();
    // Both ways of asking for the target must agree, since the missile is expected to follow this
    // one.
    ASSERT_EQ(LockOn::MainTarget(), target);
    Tap("Missile");
    ASSERT_EQ(MissilePool::Instance()->liveMissiles.Count(), 1);
    EXPECT_EQ(MissilePool::Instance()->liveMissiles[0]->target, target);
}

// Two enemies are placed so that the distance from the aircraft and the distance from the label's
// own object give opposite answers. Only the first may decide.
TEST_F(PlayMissionAction, OldSchoolsOldLockOnTakesTheEnemyNearestTheAircraftFirst) {
    TakeOffInto("missions/OldSchool");
    while (AirplaneCombat::Instance()->ammoId != WeaponManager::MissileSlot) Tap("NextWeapon");
    EnemyLabel& labels = Find<EnemyLabel>();
    const Object& player = Aircraft().Owner();
    const List<Ref<Object>> enemies = Object::FindAllWithTag("Enemy");
    ASSERT_GE(enemies.Count(), 2);
    const auto put = [](Object& enemy, Vec3 at) {
        enemy.SetPosition(at);
        enemy.Teleported();
    };
    // All are put 3 km behind the aircraft, so that none is in view and no earlier target is left
    // to influence the choice.
    for (const Ref<Object>& other : enemies) put(*other, player.PointToWorld({0, 0, -3000}));
    Run(0.2s);
    ASSERT_FALSE(labels.Target()) << "nothing in view";

    // The far one lies nearer the middle of the map, where the label's own sprite camera stands.
    Object& near = *enemies[0];
    Object& far = *enemies[1];
    // 1200 ahead and a little to the right, against 3600 ahead and as much to the left. Both are
    // close to the line of flight, so both can be seen.
    put(near, player.PointToWorld({60, 0, 1200}));
    put(far, player.PointToWorld({-60, 0, 3600}));
    // Guards the setup: if the far one were not closer to the label's object, a wrong measure
    // would pass unnoticed.
    ASSERT_LT(Distance(far.Position(), labels.Owner().Position()),
              Distance(near.Position(), labels.Owner().Position()));
    RunFrames(3);
    // With both in view, the choice below is made by distance and not because one was hidden.
    ASSERT_EQ(labels.visibleEnemies.Count(), 2);
    EXPECT_EQ(labels.Target().Get(), &near);
}

TEST_F(PlayMissionAction, OldSchoolsLabelsKeepOffTheDisplaysBoxes) {
    TakeOffInto("missions/OldSchool");
    Run(1s);
    const Object& player = Aircraft().Owner();
    const List<Ref<Object>> enemies = Object::FindAllWithTag("Enemy");
    ASSERT_FALSE(enemies.empty());
    // Clears the view, so that any label found later belongs to the one enemy that is brought
    // back.
    for (const Ref<Object>& other : enemies) {
        other->SetPosition(player.PointToWorld({0, 0, -3000}));
        other->Teleported();
    }
    const EnemyLabel& labels = Find<EnemyLabel>();
    const Camera& view = *Camera::Main();
    // Puts the first enemy 1200 out on the ray through a pixel, gives the labels a tenth of a
    // second to follow, and tells whether it counts as visible.
    const auto showAt = [&](Vec2 pixel) {
        Object& enemy = *enemies[0];
        enemy.SetPosition(view.ScreenRay(pixel).At(1200));
        enemy.Teleported();
        Run(0.1s);
        return labels.visibleEnemies.Contains(enemies[0]);
    };
    const Vec2 middle = Screen::Size() / 2.f;
    // Shows first that a label does appear in open view; without this the missing one below would
    // prove nothing.
    ASSERT_TRUE(showAt(middle + Vec2(0, 120)));
    EXPECT_TRUE(Object::Find("_TargetSprite")) << "labelled clear of the boxes";
    // The altitude's read-out, right of the sights.
    Rect altitude;
    // Picks the box that crosses the middle row of the screen with its own centre to the right. If
    // none does, the rectangle keeps no width and the assertion below stops the test.
    for (const Rect& box : HUD::Instance()->OwnBoxes())
        if (box.Contains(Vec2(box.Center().x, middle.y)) && box.Center().x > middle.x) altitude = box;
    ASSERT_GT(altitude.width, 0);
    // The enemy must still be listed as visible here, so that the missing label is due to the box
    // and not to a lost target.
    ASSERT_TRUE(showAt(altitude.Center() - Vec2(0, 30)));
    EXPECT_FALSE(Object::Find("_TargetSprite")) << "in view, but not drawn over the altitude";
}

/// Where a sprite or a word of the old lock-on's batcher shows, in pixels from the bottom left of the screen.
Rect SeenOnTheSprites(const Renderer& renderer) {
    // The sprites are seen by the batcher's own camera, not the main one, so their world bounds
    // must be projected through it.
    const Camera& camera = *CSpriteManager::Instance()->Get<Camera>();
    const Bounds bounds = renderer.WorldBounds();
    return RectBetween(Vec2(camera.WorldToScreen(bounds.Min())), Vec2(camera.WorldToScreen(bounds.Max())));
}

TEST_F(PlayMissionAction, OldSchoolsBombersSinkTheHalberdIfAllThreeGetThrough) {
    TakeOffInto("missions/OldSchool");
    Run(0.5s);
    const CarrierController& halberd = Find<CarrierController>("Halberd");
    EXPECT_EQ(halberd.hitPoints, 400);
    ASSERT_TRUE(halberd.lifeSprite) << "her bar shows before any bomb";
    // The width before any hit, against which the shortened bar is measured.
    const float full = halberd.lifeSprite->size.x;
    // Out of the gunships' reach while the bombers fly their circuit.
    const auto waitClear = [&](auto&& done, Duration limit) {
        return RunUntil(
            [&] {
                // Repeated at each poll, because the aircraft flies on and would leave this corner
                // if it were placed there once.
                Teleport({-7000, 1500, -7000});
                return done();
            },
            limit);
    };
    // Waits for any loss at all, so the checks that follow see her damaged but still afloat.
    ASSERT_TRUE(waitClear([&] { return halberd.hitPoints < 400; }, 90s)) << "the first bomber's run";
    ASSERT_TRUE(halberd.lifeSprite);
    EXPECT_LT(halberd.lifeSprite->size.x, full) << "her bar shortens";
    // One bomber's run must not be enough to lose the mission.
    EXPECT_FALSE(Controller().MissionEnded());
    ASSERT_TRUE(waitClear([&] { return Controller().MissionEnded(); }, 120s)) << halberd.hitPoints;
    EXPECT_LE(halberd.hitPoints, 0);
    EXPECT_FALSE(Result().success);
    // The bar is gone altogether by now, while the controller is still there to be asked.
    EXPECT_FALSE(halberd.lifeSprite);
    EXPECT_FALSE(halberd.nameLabel->IsActive()) << "her name goes with her bar";
    EXPECT_TRUE(ComesToShow("The Halberd is going down", 3s)) << "her captain's last word";
}

TEST_F(PlayMissionAction, OldSchoolTellsANewPlayerInEveryLanguageThatTheHalberdMustSurvive) {
    // The name as each language writes it: in Latin letters in six of them, in their own script in
    // Russian, Japanese and Korean.
    const struct {
        const char *language, *ship;
    } cases[] = {{"en-US", "Halberd"}, {"fr-FR", "Halberd"}, {"de", "Halberd"},
                 {"es", "Halberd"},    {"pt-BR", "Halberd"}, {"ru", "Халберд"},
                 {"idn", "Halberd"},   {"jp", "ハルバード"}, {"kr", "핼버드"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.language);
        // Written before the restart, so that the new start reads it. The doubled braces come out
        // single, as in {"language": "de"}.
        WriteDataFile("prefs.json", fmt::format(R"({{"language": "{}"}})", each.language));
        Restart();
        TakeOffInto("missions/OldSchool");
        Mission& mission = Flown();
        EXPECT_EQ(mission.TypeText(), Localization::GlobalStr("MAP_DEFENSE"))
            << "the card's line says what is at stake";
        // Has the mission fill in its texts for the language now set, before the slides are
        // searched.
        mission.LocalizeStrings();
        EXPECT_TRUE(std::ranges::any_of(mission.briefingMessages, [&](const BriefingMessage& slide) {
            return slide.msg.find(each.ship) != std::string::npos;
        })) << "the briefing names her";
        Run(0.5s);
        const CarrierController& halberd = Find<CarrierController>("Halberd");
        EXPECT_EQ(halberd.hitPoints, 400) << "before any bomb";
        EXPECT_TRUE(halberd.lifeSprite) << "her life shows from the start";
        const WorldText& name = *halberd.nameLabel->Get<WorldText>();
        EXPECT_TRUE(name.IsVisible());
        // Looks for the name inside the label and not for the whole text, so anything else written
        // with it does not matter.
        EXPECT_NE(name.text.find(each.ship), std::string::npos) << name.text;
        EXPECT_EQ(name.Layout().missing, U"") << "every letter has its glyph";
    }
}

TEST_F(PlayMissionAction, TheHalberdsBarAndNameLeaveTheScreenToTheResults) {
    TakeOffInto("missions/OldSchool");
    Run(1s);
    const CarrierController& halberd = Find<CarrierController>("Halberd");
    const WorldText& name = *halberd.nameLabel->Get<WorldText>();
    // Both must be showing first, or their absence at the results would say nothing.
    ASSERT_TRUE(halberd.lifeSprite->IsVisible() && name.IsVisible());
    Flown().ForcePass();
    ASSERT_TRUE(ComesToShow("Mission reward", 12s));
    // Here the bar still exists and is only hidden, unlike after a sinking, where the sprite
    // itself is gone.
    EXPECT_FALSE(halberd.lifeSprite->IsVisible());
    EXPECT_FALSE(name.IsVisible());
}

TEST_F(PlayMissionAction, TheHalberdsLifeBarAndNameKeepTheirPlaceAndSizeOnEveryScreen) {
    // In heights of the screen: the bar's left end, its top below the screen's, its width and height, and her name's
    // height.
    std::vector<std::array<float, 5>> shares;
    for (const Vec2& size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2560, 1080)}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
        // The size is an option read at the start, so it must be set before the restart.
        options.width = int(size.x);
        options.height = int(size.y);
        Restart();
        TakeOffInto("missions/OldSchool");
        Run(0.5s);
        CarrierController& halberd = Find<CarrierController>("Halberd");
        ASSERT_TRUE(halberd.lifeSprite);
        const Rect bar = SeenOnTheSprites(*halberd.lifeSprite),
                   name = SeenOnTheSprites(*halberd.nameLabel->Get<WorldText>());
        // The bar and the name must each lie whole on the screen and overlap none of the display's
        // boxes. Touching edges are allowed.
        for (const Rect& shown : {bar, name}) {
            EXPECT_TRUE(shown.x >= 0 && shown.y >= 0 && shown.Max().x <= size.x && shown.Max().y <= size.y)
                << "whole on the screen";
            for (const Rect& box : HUD::Instance()->OwnBoxes()) {
                const Rect both = Intersection(shown, box);
                EXPECT_TRUE(both.width <= 0 || both.height <= 0)
                    << "on (" << box.x << ", " << box.y << ", " << box.width << ", " << box.height << ")";
            }
        }
        EXPECT_NEAR(name.x, bar.x, 1) << "her name starts where her bar does";
        // Pixels count upwards from the bottom, so standing over the bar means starting at its
        // upper edge or higher.
        EXPECT_GE(name.y, bar.Max().y) << "and stands over it";
        // Divided by the height, a bar 72 pixels wide at 720 and one 108 wide at 1080 both give
        // 0.1. The top is measured down from the upper edge, hence the subtraction.
        shares.push_back({bar.x / size.y, (size.y - bar.Max().y) / size.y, bar.width / size.y, bar.height / size.y,
                          name.height / size.y});

        // Hits shorten the bar from its right end and turn it amber below two thirds, then red below one third.
        const struct { float hit, atlasRow; } hits[] = {{150, 137}, {150, 144}};
        // From 400 points the first hit leaves 250, or 0.625, just under two thirds. The second
        // leaves 100, a quarter, under one third.
        for (const auto& [hit, atlasRow] : hits) {
            halberd.DamageReceived(hit);
            ASSERT_TRUE(halberd.lifeSprite);
            const Rect shorter = SeenOnTheSprites(*halberd.lifeSprite);
            EXPECT_NEAR(shorter.x, bar.x, 0.5f);
            // The width follows the share of life left: after the first hit it is 250 / 400, or
            // 0.625 of the full bar. The left end has not moved, so the loss is all on the right.
            EXPECT_NEAR(shorter.width, bar.width * halberd.hitPoints / halberd.totalPoints, 0.5f);
            // The part's y counts from the bottom of an atlas 160 rows high, while the row counts
            // from the top: row 137 gives 0.14375 and row 144 gives 0.1.
            EXPECT_FLOAT_EQ(halberd.lifeSprite->part.y, 1 - atlasRow / 160);
        }
    }
    // The first screen is the measure for the others. The tolerance of 0.001 is about one pixel on
    // a screen 1080 high.
    for (const auto& share : shares) {
        EXPECT_NEAR(share[0], shares[0][0], 0.001f) << "as far from the left";
        EXPECT_NEAR(share[1], shares[0][1], 0.001f) << "as far below the top";
        EXPECT_NEAR(share[2], shares[0][2], 0.001f) << "as wide";
        EXPECT_NEAR(share[3], shares[0][3], 0.001f) << "as tall";
        EXPECT_NEAR(share[4], shares[0][4], 0.001f) << "her name as large";
    }
}

TEST_F(PlayMissionAction, TheEscortOfTheDeckWatchBombersTurnsOnTheCarrierWhenTheRaidersComeIn) {
    TakeOffInto("missions/DeckWatch");
    ASSERT_TRUE(RunUntil([&] { return Named("Escort1").IsActive(); }, 25s));
    Run(0.5s);
    // Read before the raiders come, to show that the escort starts out after the player.
    const State_SeekTarget& escort = Find<State_SeekTarget>("Escort1");
    EXPECT_EQ(escort.target->tag, "Player");
    // The raider's appearance is the signal: both escorts must have changed target by the time it
    // is seen.
    ASSERT_TRUE(RunUntil([&] { return Named("South1").IsActive(); }, 35s));
    for (const char* name : {"Escort1", "Escort2"}) {
        // The target and the tag it is sought by must both have changed; an escort with the old
        // tag would still be looking for players.
        EXPECT_EQ(Find<State_SeekTarget>(name).target->name, "Steadfast") << name;
        EXPECT_EQ(Find<State_SeekTarget>(name).targetTag, "DefendTarget") << name;
    }
}

TEST_F(PlayMissionAction, TheBigAttackersBringTheirOwnHeavierGunSound) {
    for (const auto& [aircraft, sound] : {std::pair{0, "cannon"}, {2, "heavy-cannon"}, {9, "heavy-cannon"}}) {
        // The first start is there to load a profile, choose the aircraft in it and save. The
        // second reads the choice back, so the mission is flown in the wanted aircraft.
        Restart();
        Boot();
        Profile().airplaneIDSelected = aircraft;
        Player::Save();
        Restart();
        TakeOffInto("missions/FirstStrike");
        const Ref<AudioSource> gun = Find<MachineGun>().GunAudio();
        EXPECT_EQ(gun->clip, LoadAsset<AudioClip>(fmt::format("sound/weapons/{}.wav", sound))) << aircraft;
    }
}

TEST_F(PlayMissionAction, ATransportFliesTheCircuitOfTheAirfieldByItself) {
    BootInto("missions/StraightIn");
    ASSERT_TRUE(Reaches("LandingAirport1"));
    WaitOutTheHold(*this);
    Run(1s);
    const Object& traffic = Named("Traffic");
    const Vec3 start = traffic.Position();
    Run(10s);
    // Ten seconds at 80 m/s make 800 m. The distance is taken straight from start to end, so a
    // turn in that time would shorten it.
    EXPECT_NEAR(Distance(start, traffic.Position()), 800, 20) << "80 m/s, with no manager to move it";
    EXPECT_FALSE(EnemyManager::instance);
    // Reaching point 3 and then point 0 shows that the path closes on itself and does not end at
    // its last point.
    ASSERT_TRUE(RunUntil([&] { return Find<PathFollowerStandalone>().wpindx == 3; }, 200s));
    EXPECT_TRUE(RunUntil([&] { return Find<PathFollowerStandalone>().wpindx == 0; }, 60s)) << "round again";
}

TEST_F(PlayMissionAction, TheClosingShotShowsTheAircraftOnAStandWithItsAfterburnerLit) {
    TakeOffInto("missions/FirstStrike");
    const Airplane& airplane = *PlaneManager::Instance()->Airplane();
    const Object& flame = *airplane.flameExaustor->flames[0];
    // Shows that the flame is out in flight, so that finding it lit later is a change made for the
    // closing shot.
    EXPECT_FALSE(flame.IsActive()) << "cruising";
    Controller().MissionCompleted();
    ASSERT_TRUE(RunUntil([] { return Controller().MissionEnded(); }, 10s));
    // The flame is the sign that the shot has been set up, so the position and the rest are read
    // only after it.
    ASSERT_TRUE(RunUntil([&] { return flame.IsActive(); }, 10s));
    const Object& stand = Named("Stand");
    // Exact equality, since the aircraft is put in the stand's pose and must not fly on from it.
    EXPECT_EQ(airplane.Owner().Position(), stand.Position());
    EXPECT_EQ(airplane.Owner().Rotation(), stand.Rotation());
    EXPECT_FALSE(airplane.IsEnabled());
}

TEST_F(PlayMissionAction, TheCarriersGunsSweepTracerAcrossTheBombersRun) {
    TakeOffInto("missions/DeckWatch");
    List<Ref<BomberAI>> bombers = FindComponents<BomberAI>();
    ASSERT_FALSE(bombers.empty());
    Object& bomber = bombers[0]->Owner();
    // The path and the AI are both switched off, so that neither steers the bomber away from where
    // the test holds it.
    bomber.Get<PathFollower>()->SetEnabled(false);
    bombers[0]->SetEnabled(false);
    // Given in the ship's own space, so the point keeps its place relative to her guns whatever
    // her heading in the scene.
    const Vec3 inTheStream = Named("Steadfast").PointToWorld({14, 105, 760});
    const DamageReceiver& life = *bomber.Get<DamageReceiver>();
    EXPECT_TRUE(RunUntil(
        [&] {
            // Set again at each poll to hold the bomber in the line of fire until a round strikes.
            bomber.SetPosition(inTheStream);
            return life.hitPointsLeft < life.hitPoints;
        },
        6s))
        << "with nothing fired by the player";
}

TEST_F(PlayMissionAction, ARadarStationIsAlwaysAMissionTargetAndBurstsWhenDestroyed) {
    TakeOffInto("missions/ColdIron");
    MissionTarget& radar = Find<MissionTarget>();
    EXPECT_EQ(radar.ai->enemyName, "Radar station");
    ASSERT_TRUE(Flown().targets.Contains(radar)) << "with nothing said in the scene";
    const int left = Flown().targets.Count();
    // A counted reference to the object, not to its component: it can still be asked after the
    // object is destroyed, and then reads as empty.
    const Ref<Object> root = radar.Owner();
    radar.ApplyDamage(radar.hitPoints);
    // The station leaves the list within the damage call itself, with no frame run in between.
    EXPECT_EQ(Flown().targets.Count(), left - 1);
    EXPECT_FALSE(root->FindChild("Model")->IsActive()) << "its pieces fly";
    // The wreck stays for a while after the burst and must be gone by the end of this wait.
    Run(13s);
    EXPECT_FALSE(root);
}

TEST_F(PlayMissionAction, ADroppedCrateThatGoesThroughTheSeaIsSwitchedOffAndOneAtRestStaysOn) {
    TakeOffInto("missions/UnderTheRadar");
    List<Ref<Body>> crates = FindComponents<Body>(Include::Inactive);
    crates.RemoveIf([](const Ref<Body>& each) { return !each->Get<AmmoRecharge>(); });
    ASSERT_EQ(crates.Count(), 2);
    Object& lost = crates[0]->Owner();
    Object& kept = crates[1]->Owner();
    // The crate has to be out of the bay before its keel is switched off, so that the drop itself
    // goes as usual.
    ASSERT_TRUE(RunUntil([&] { return lost.IsActive(); }, 70s));
    // Its keel slips through what is below, as a crate would that came down too fast to be held.
    lost.FindChild("Keel")->Get<Collider>()->SetEnabled(false);
    // The second crate is left whole and serves as the comparison: same drop, same sea, but
    // something to rest on.
    ASSERT_TRUE(RunUntil([&] { return kept.IsActive(); }, 4s));
    // Asks for the crate's own switch, so that a parent being turned off would not pass for it.
    ASSERT_TRUE(RunUntil([&] { return !lost.IsActiveSelf(); }, 40s)) << "lost below the sea";
    EXPECT_LT(lost.Position().y, 0);
    // The crate is falling fast, so a depth of less than 5 means that it was caught within moments
    // of passing the surface.
    EXPECT_GT(lost.Position().y, -5) << "switched off as it went under, not long after";

    ASSERT_TRUE(RunUntil([&] { return crates[1]->velocity == Vec3(); }, 40s));
    // Two more seconds at rest, in case being still were enough to have a crate switched off.
    Run(2s);
    EXPECT_TRUE(kept.IsActiveSelf()) << "at rest on what is below, 40 m up, to be picked up";
}

}  // namespace

}  // namespace talvoran
