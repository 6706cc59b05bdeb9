/*
 * Checks what aircraft and weapons leave where they strike land or sea, and how a missile's trail
 * looks from close by. The tests take one scene for land and another for sea, bring something down
 * there, and then look up the remains by name and measure where they lie and how many particles
 * they still have. For the player's own crash, DiveIn flies the jet into the surface and keeps the
 * spot in the fixture, where the later checks read it. Objects that may disappear are held through
 * Ref, which turns empty when they do.
 */
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Window.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/Trail.h"
#include "engine/render/landscape/Terrain.h"
#include "engine/ui/canvas/UiRect.h"
#include "game/app/StateKeeper.h"
#include "game/enemies/DamageReceiver.h"
#include "game/flight/AirplaneMotion.h"
#include "game/weapons/WeaponManager.h"
#include "game/weapons/pools/ExplosionPool.h"
#include "support/Arena.h"
#include "support/Pilot.h"

namespace talvoran {
namespace {

class PlaySmokeAndCrashes : public Arena {
protected:
    /// Dives into whatever lies below the start, as a player who pushes the nose down and lets go of the stick.
    void DiveIn(const std::string& scene) {
        // Set before the scene boots, so that the help is off for the whole dive.
        StateKeeper::SetUseAvoidGroundCollision(false);
        BootInto(scene);
        WaitOutTheHold(*this);
        Steer({0, 1});
        const Object& jet = AirplaneMotion::Instance()->Owner();
        // The forward vector has length one, so a height below -0.6 means a nose more than about
        // 37 degrees under the horizon, as asin(0.6) is 36.9. Only then is the stick let go.
        ASSERT_TRUE(RunUntil([&] { return jet.Forward().y < -0.6f; }, 10s));
        Steer({0, 0});
        ASSERT_TRUE(RunUntil([] { return AirplaneMotion::Instance()->life <= 0; }, 20s));
        crash = jet.Position();
        Run(0.5s);
    }

    // Where the jet was when its life ran out. DiveIn sets it, so it holds nothing useful before
    // that call has gone through.
    Vec3 crash;
};

/// The land's height there, or the sea's where that is higher.
float SurfaceAt(Vec3 point) { return std::max(Terrain::Active()->HeightAt(point), 0.f); }

struct Fall {
    const char* scene;
    const char* leaves;  ///< what it leaves where it comes down
    const char* notLeft;
};

// GoogleTest prints the parameter with this, and PrintToStringParamName makes the end of the
// test's name from it. The text must therefore differ between the values and hold only letters,
// digits and underscores.
void PrintTo(const Fall& fall, std::ostream* out) { *out << fall.leaves; }

class PlayShotDown : public Arena, public testing::WithParamInterface<Fall> {};

TEST_P(PlayShotDown, AFighterShotDownLowComesDownOnTheSurfaceAndStaysOnIt) {
    const Fall& fall = GetParam();
    EnterScene(fall.scene);
    // Shot as it dives, 150 m up, off the player's wing: it meets the surface in under two seconds.
    Vec3 place = Jet().Owner().Position() + Vec3(300, 0, 0);
    // The height is counted from the surface under the fighter, not under the player, as the land
    // 300 m to the side may lie higher or lower.
    place.y = SurfaceAt(place) + 150;
    Object& fighter = Spawn("enemies/Fighter", place);
    RunFrames(2);
    // Two frames have run since the fighter was spawned, so it is put back in its place before the
    // shot, now tilted into the dive.
    fighter.SetPosition(place);
    fighter.SetRotation(Euler(35, 0, 0));
    fighter.Teleported();
    // The fighter is destroyed at the end of its fall. The Ref shows that by turning empty, where
    // the plain reference would be left dangling.
    const Ref<Object> alive = &fighter;
    fighter.Get<DamageReceiver>()->ApplyDamage(1000);

    Vec3 last = place;
    const bool gone = RunUntil(
        [&] {
            if (!alive) return true;
            // Kept at each poll, so that the place is still known when the object has gone.
            last = alive->Position();
            EXPECT_GE(last.y, SurfaceAt(last) - 0.5f) << "it sinks into the surface";
            return false;
        },
        4s);
    ASSERT_TRUE(gone) << "it still falls at " << last.y << " m";
    // The last position seen is from just before the end, when the diving fighter could still be
    // some metres up, hence the slack of 10 m.
    EXPECT_LT(last.y, SurfaceAt(last) + 10) << "it went off at the surface";

    const Ref<Object> left = Object::Find(fall.leaves);
    ASSERT_TRUE(left);
    // Each case also names what belongs to the other surface, so a splash on land or a wreck at
    // sea fails.
    EXPECT_FALSE(Object::Find(fall.notLeft));
    EXPECT_LT(Distance(left->Position(), last), 25);
    EXPECT_NEAR(left->Position().y, SurfaceAt(left->Position()), 1);
    EXPECT_LT(left->LocalScale().x, 1) << "a fighter leaves less than the player's crash";
}

INSTANTIATE_TEST_SUITE_P(, PlayShotDown,
                         testing::Values(Fall{"missions/DustTrail", "Wreck", "Splash"},
                                         Fall{"missions/Moonlighting", "Splash", "Wreck"}),
                         testing::PrintToStringParamName());

TEST_F(PlaySmokeAndCrashes, AHitThatDoesNotKillScorchesTheGroundAndLeavesNoWreck) {
    EnterScene("missions/DustTrail");
    // Enough life to outlast the enemies' fire during an attack of up to 90 s. The total is raised
    // with it, so that life does not exceed its own maximum.
    Jet().life = Jet().totalLife = 10'000;
    for (const int weapon : {WeaponManager::AirToGroundSlot, WeaponManager::BombSlot}) {
        SCOPED_TRACE(weapon);
        // The scorch is looked up by name, so the one from the weapon before must be gone or it
        // would be taken for the new one.
        ASSERT_TRUE(RunUntil([] { return !Object::Find("Scorch"); }, 30s));
        WeaponManager::Weapons()[weapon].amount = 4;
        Pilot pilot(*this);
        pilot.onlyWeapon = weapon;
        Ref<DamageReceiver> tank;
        for (const Ref<DamageReceiver>& each : Pilot::Enemies())
            if (!tank && each->Owner().name.starts_with("Tank")) tank = each;
        ASSERT_TRUE(tank);
        // A million hit points let the tank survive the strike, which keeps this a hit without a
        // kill. The check of IsDead below confirms it.
        tank->hitPoints = tank->hitPointsLeft = 1e6f;
        pilot.Attack(tank);

        ASSERT_TRUE(RunUntil([] { return bool(Object::Find("Scorch")); }, 90s));
        const Ref<Object> scorch = Object::Find("Scorch");
        EXPECT_NEAR(scorch->Position().y, SurfaceAt(scorch->Position()), 1) << "it lies on the ground";
        EXPECT_FALSE(Object::Find("Wreck"));
        EXPECT_FALSE(tank->IsDead());
        Run(1s);
        EXPECT_GT(Named("Scorch/Smoke").Get<ParticleSystem>()->ParticleCount(), 0);
        // With the second above, this makes 11 s since the scorch was found, by which time its
        // smoke must have run out.
        Run(10s);
        EXPECT_FALSE(Object::Find("Wreck")) << "nothing burns where it struck";
        EXPECT_EQ(scorch->FindChild("Smoke")->Get<ParticleSystem>()->ParticleCount(), 0) << "the smoke is short";
        EXPECT_TRUE(RunUntil([&] { return !scorch; }, 20s)) << "and the scorch fades away";
    }
}

TEST_F(PlaySmokeAndCrashes, OnLandTheWreckBurnsAndSmokesAWhileWhereTheAircraftCameDown) {
    DiveIn("missions/DustTrail");
    const Ref<Object> wreck = Object::Find("Wreck");
    ASSERT_TRUE(wreck);
    EXPECT_FALSE(Object::Find("Splash"));
    EXPECT_LT(Distance(wreck->Position(), crash), 40);
    EXPECT_NEAR(wreck->Position().y, Terrain::Active()->HeightAt(wreck->Position()), 1) << "it lies on the ground";

    Run(12s);
    ASSERT_TRUE(Object::Find("Wreck")) << "it stays a while";
    EXPECT_GT(Named("Wreck/Flames").Get<ParticleSystem>()->ParticleCount(), 0);
    EXPECT_GT(Named("Wreck/Smoke").Get<ParticleSystem>()->ParticleCount(), 0);
    // DiveIn's half second, the 12 s above and these 20 s add up to 32.5 s. The wreck must be
    // there at 12.5 s and gone by the end.
    Run(20s);
    EXPECT_FALSE(Object::Find("Wreck")) << "and then leaves the scene";
}

struct Site {
    const char* scene;
    const char* left;  ///< what the crash leaves there
};

// Names the two cases Wreck and Splash, in the same way as for Fall.
void PrintTo(const Site& site, std::ostream* out) { *out << site.left; }

class PlayCrashSeen : public PlaySmokeAndCrashes, public testing::WithParamInterface<Site> {};

/// From where the camera stands after a crash, with the continue offer over the middle of the screen, the crash still
/// reads: its smoke, or its spray, spreads out past the offer's panel, and the fireball went off clear of the surface.
TEST_P(PlayCrashSeen, ItsSmokeOrSprayReachesPastTheContinueOffer) {
    DiveIn(GetParam().scene);
    const float surface = SurfaceAt(crash);
    // Six seconds after the crash, counting the half second that DiveIn has already run.
    Run(5.5s);
    const Rect panel = Find<UiRect>("TimerPanel/Panel").ScreenRect();
    const Bitmap with = OffScreenWindow().CaptureFrame();
    // No frame is run between the two captures, so the scene is the same in both but for the
    // remains. Any pixel that differs was drawn by them or by their children.
    Named(GetParam().left).SetActive(false);
    const Bitmap without = OffScreenWindow().CaptureFrame();

    int outside = 0, changed = 0;
    for (int y = 0; y < with.height; ++y)
        for (int x = 0; x < with.width; ++x) {
            // Leaves out the panel's columns, with 8 pixels to each side, over the full height. As
            // only x is compared, it does not matter whether rows count from the top or the
            // bottom.
            if (x >= panel.x - 8 && x < panel.x + panel.width + 8) continue;
            ++outside;
            const std::uint8_t *a = with.At(x, y), *b = without.At(x, y);
            // The differences of the three channels are added up: 12, 10 and 9 make 31 and count
            // as a change, three times 10 does not.
            if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 30) ++changed;
        }
    // More than a fortieth must change: of 600,000 pixels beside the panel, over 15,000.
    EXPECT_GT(changed, outside / 40) << changed << " of " << outside << " pixels beside the panel";

    const auto blasts = SceneRoot().GetAllInChildren<ExplosionController>();
    // Finds the blast by its place on the map alone, within 1 m. Its height is left out here
    // because that is what the next check is about.
    const auto here = std::ranges::find_if(blasts, [&](const Ref<ExplosionController>& blast) {
        const Vec3 at = blast->Owner().Position();
        return Length(Vec2(at.x - crash.x, at.z - crash.z)) < 1;
    });
    ASSERT_NE(here, blasts.end());
    EXPECT_GT((*here)->Owner().Position().y, surface + 40) << "the ground would cut its fire off";
}

INSTANTIATE_TEST_SUITE_P(, PlayCrashSeen,
                         testing::Values(Site{"missions/DustTrail", "Wreck"}, Site{"missions/Moonlighting", "Splash"}),
                         testing::PrintToStringParamName());

TEST_F(PlaySmokeAndCrashes, OnWaterTheCrashThrowsSprayAndLeavesFoam) {
    DiveIn("missions/Moonlighting");
    const Ref<Object> splash = Object::Find("Splash");
    ASSERT_TRUE(splash);
    EXPECT_FALSE(Object::Find("Wreck")) << "nothing burns on the water";
    EXPECT_NEAR(splash->Position().y, 0, 1) << "it stands on the sea";
    EXPECT_GT(Named("Splash/Spray").Get<ParticleSystem>()->ParticleCount(), 20);
    Run(5s);
    EXPECT_GT(Named("Splash/Foam").Get<ParticleSystem>()->ParticleCount(), 0) << "the foam outlasts the spray";
}

TEST_F(PlaySmokeAndCrashes, AMissileTrailFadesWhereItPassesTheCamera) {
    BootInto("missions/FirstStrike");
    Tap("Missile");
    Run(0.5s);
    const List<Ref<Trail>> trails = FindComponents<Trail>();
    const auto laid = std::ranges::find_if(trails, [](const Ref<Trail>& each) { return each->IsVisible(); });
    ASSERT_NE(laid, trails.end());
    const Trail& trail = **laid;
    // The missile is here now and a second later at the point called ahead, so its trail runs
    // between the two.
    const Vec3 passed = trail.Owner().Position();
    Run(1s);
    const Vec3 ahead = trail.Owner().Position();
    const Camera& camera = *Object::FindWithTag("MainCamera")->Get<Camera>();

    // Where the trail has passed, and from well off to its side.
    const auto alphas = [&](Vec3 eye) {
        // Draws this trail alone, seen from the eye towards the point ahead. The corners come out
        // relative to the eye, which is added back before measuring. Each pair holds a corner's
        // distance from the passed point and its alpha.
        DrawList list;
        list.view = camera.ViewFrom({eye, LookRotation(ahead - eye)});
        const_cast<Trail&>(trail).Draw(list);
        std::vector<std::pair<float, int>> seen;
        for (const QuadVertex& corner : list.Corners())
            seen.emplace_back(Distance(corner.position + eye, passed), corner.color[3]);
        return seen;
    };
    // The eye is half a metre from the passed point, so a corner within 8 m of that point is at
    // most 8.5 m from the camera.
    const auto inside = alphas(passed + Axis::Right * 0.5f);
    ASSERT_FALSE(inside.empty());
    for (const auto& [distance, alpha] : inside)
        if (distance < 8) {
            EXPECT_EQ(alpha, 0) << "a corner " << distance << " m from the camera";
        }
    // The same stretch seen from 300 m away must have a visible corner. Without this, a trail that
    // is transparent from everywhere would pass the check above.
    const auto beside = alphas(passed + Axis::Right * 300.0f);
    EXPECT_TRUE(std::ranges::any_of(beside, [](const auto& each) { return each.first < 8 && each.second > 60; }));
}

}  // namespace
}  // namespace talvoran
