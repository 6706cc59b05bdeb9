/*
 * Flies the jet through staged fights and checks what its weapons did to targets, ammunition,
 * cameras and profiles. A test first enters a scene, since the managers, pools and aiming helpers
 * are reached through instances of the running game. It then presses keys and buttons or hands the
 * controls to a Pilot, lets game time pass, and compares the state left behind. Ammunition is
 * shared through WeaponManager, so the order of writes, loads and shots within a test matters.
 */
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/enemies/DamageReceiver.h"
#include "game/flight/AirplaneMotion.h"
#include "game/flight/MoverController.h"
#include "game/profile/ContainerPlayers.h"
#include "game/weapons/AirplaneCombat.h"
#include "game/weapons/MachineGun.h"
#include "game/weapons/WeaponManager.h"
#include "game/weapons/pools/AmmoPool.h"
#include "game/weapons/projectiles/MissileController.h"
#include "game/weapons/targeting/BombAimController.h"
#include "game/weapons/targeting/LockTarget.h"
#include "support/Arena.h"
#include "support/Pilot.h"

namespace talvoran {

namespace {

using PlayWeapons = Arena;
using Slot = WeaponManager::Slot;

int& Amount(int slot) { return WeaponManager::Weapons()[slot].amount; }

// One jet and one pilot go through the six cases in turn, so each case starts with the stock that
// the earlier ones left.
TEST_F(PlayWeapons, EachWeaponDestroysATargetThroughPlayerInput) {
    const struct {
        int weapon;
        const char* enemy;
        float height;
    } cases[] = {{Slot::MissileSlot, "Fighter", 600}, {Slot::MultiSlot, "Interceptor", 600},
                 {Slot::BombSlot, "Bunker", 0},       {Slot::AirToGroundSlot, "Ship", 0},
                 {Slot::RocketSlot, "Tank", 0},       {Pilot::Cannon, "Helicopter", 450}};
    Enter();
    Jet().life = Jet().totalLife = 10'000;
    Pilot pilot(*this);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.enemy);
        // The offset runs along the world's axes from wherever the jet is by now, and the height
        // is then replaced outright: 600 is 600 m above the ground, not above the jet.
        Vec3 place = Jet().Owner().Position() + Vec3(500, 0, 2600);
        place.y = each.height;
        const auto enemy = Spawn(std::string("enemies/") + each.enemy, place).GetInChildren<DamageReceiver>();
        const auto before = WeaponManager::Instance()->AmmoAmount();
        pilot.onlyWeapon = each.weapon;

        EXPECT_TRUE(RunUntil([&] { return IsDead(enemy); }, 60s));
        // Both sides are yes or no: the weapon under test must have lost ammunition and the other
        // slots must not have. If the weapon's number is none of the slots, all of them must be
        // untouched.
        for (const auto& [slot, amount] : before) EXPECT_EQ(Amount(slot) < amount, slot == each.weapon) << slot;
        Run(5s);
    }
    EXPECT_TRUE(RunUntil([] { return MissilePool::Instance()->liveMissiles.empty(); }, 15s));
}

TEST_F(PlayWeapons, OneCannonShotHitsDeadAheadAtEveryRangeAndSpeed) {
    Enter();
    for (const float speed : {150.f, 220.f, 400.f}) {
        MoverController::Instance()->throttle = speed;
        Run(1s);
        // 60 + 40 * 31 = 1300, so 41 ranges are tried at each speed, 123 shots in all.
        for (float range = 60; range <= 1300; range += 31) {
            // Small, and with nothing solid to fly into.
            Object& target = *Object::Create("Target");
            target.layer = LayerNamed("Enemy");
            target.SetPosition(Jet().Owner().PointToWorld({0, 0, range}));
            Collider& collider = target.Add<Collider>();
            collider.isTrigger = true;
            collider.size = Vec3(4);
            collider.Reshape();
            const DamageReceiver& receiver = target.Add<DamageReceiver>();

            Tap(Key::G);
            // A bullet still in the air could strike the next target, so the test stops here if
            // one outlives the 2 s.
            ASSERT_TRUE(RunUntil([] { return AmmoPool::Instance()->liveBullets.empty(); }, 2s));
            EXPECT_EQ(receiver.hitPointsLeft, 88) << range << " m at " << speed << " m/s";
            target.DestroyNow();
        }
    }
}

TEST_F(PlayWeapons, AMultiMissileSharesOutTheLockedTargetsAndABoostAddsMore) {
    Enter(R"({name: Port, use: enemies/Helicopter, position: [-300, 500, 3000], set: {DamageReceiver.hitPoints: 9000}}
             {name: Starboard, use: enemies/Helicopter, position: [300, 500, 3000], set: {DamageReceiver.hitPoints: 9000}})");
    SelectWeapon(Slot::MultiSlot);
    // The salvo is divided among what is locked when it is fired, so both helicopters must be
    // locked first.
    ASSERT_TRUE(RunUntil([] { return LockTarget::Instance()->LockedEnemies().Count() == 2; }, 2s));
    Tap("Missile");
    Run(2s);
    WeaponManager::Weapons()[Slot::MultiSlot].usingBoost = true;
    Tap("Missile");
    Run(7s);
    // Each helicopter takes two hits of 100 from the plain shot and three of 200 from the boosted
    // one: 9000 - 200 - 600 = 8200.
    for (const char* name : {"Port", "Starboard"}) EXPECT_EQ(Enemy(name)->hitPointsLeft, 9000 - 2 * 100 - 3 * 200);
}

TEST_F(PlayWeapons, OneCooldownBlocksBothButtonsAndAnEmptySlotRefuses) {
    Enter();
    SelectWeapon(Slot::MissileSlot);
    Amount(Slot::MissileSlot) = 2;
    const int rockets = Amount(Slot::RocketSlot);
    Tap("Missile");
    Tap("Missile");
    Tap("Rocket");
    // Of the three presses in a row only the first fires: 2 missiles become 1, and the rockets
    // stay as they were.
    EXPECT_EQ(Amount(Slot::MissileSlot), 1);
    EXPECT_EQ(Amount(Slot::RocketSlot), rockets);

    // The first round fires the last missile once the cooldown is over; the second finds the slot
    // empty. With the earlier shot that makes two missiles in the air.
    for (int i = 0; i < 2; ++i) {
        Run(0.7s);
        Tap(Key::F);
    }
    EXPECT_EQ(Amount(Slot::MissileSlot), 0);
    EXPECT_EQ(MissilePool::Instance()->liveMissiles.Count(), 2);

    Tap("PrevWeapon");
    EXPECT_EQ(AirplaneCombat::Instance()->ammoId, Slot::AirToGroundSlot) << "rockets have their own button";
}

TEST_F(PlayWeapons, OnlyTheLatestProjectileShowsItsCamera) {
    Enter("{use: enemies/Bunker, position: [0, 100, 2800]}");
    const auto views = [] {
        List<Ref<Camera>> cameras = Camera::All();
        cameras.RemoveIf([](const Ref<Camera>& each) { return each->Owner().name != "View"; });
        return cameras;
    };
    SelectWeapon(Slot::BombSlot);
    ASSERT_TRUE(RunUntil([] { return bool(LockTarget::Instance()->NearestTarget()); }, 2s));
    Tap("Missile");
    ASSERT_EQ(views().Count(), 1);
    EXPECT_EQ(views()[0]->Owner().Position(), Vec3(0, 2 * 100 + 320, 2800));

    SelectWeapon(Slot::AirToGroundSlot);
    Run(1.5s);
    Tap("Missile");
    ASSERT_EQ(views().Count(), 1);
    EXPECT_TRUE(views()[0]->Owner().GetInParent<MissileController>());
    EXPECT_TRUE(RunUntil([&] { return views().empty(); }, 12s));
}

TEST_F(PlayWeapons, AmmunitionFollowsTheCurrentProfile) {
    Enter();
    WeaponManager& manager = *WeaponManager::Instance();
    const int issued = Amount(Slot::MissileSlot);
    const int first = ContainerPlayers::SlotSelected();
    List<CAmmoContainer> hangar = WeaponManager::WeaponsClone();
    hangar[Slot::MissileSlot].amount = 7;
    // The stock of 7 is loaded and then saved into the profile; the 1 written afterwards is live
    // only, so Retry brings back 7.
    manager.LoadAmmo(hangar);
    ContainerPlayers::CurrentSelected()->AmmoAmount = manager.AmmoAmount();
    Amount(Slot::MissileSlot) = 1;
    manager.Retry();
    EXPECT_EQ(WeaponManager::Weapons()[Slot::MissileSlot].AmmoQuantityText(), "07 / 60");

    ContainerPlayers::NewPlayer(first + 1);
    ContainerPlayers::ChooseSlot(first + 1);
    manager.Retry();
    EXPECT_EQ(manager.AmmoAmount()[Slot::MissileSlot], issued);

    // The 99 is written while the tutorial's player is current, and must not reach the profile
    // that is chosen again after it.
    ContainerPlayers::UseTutorialPlayer(true);
    Amount(Slot::MissileSlot) = 99;
    ContainerPlayers::UseTutorialPlayer(false);
    ContainerPlayers::ChooseSlot(first);
    EXPECT_EQ(Amount(Slot::MissileSlot), 7);

    // Four numbers do not match the weapon slots: the list is refused with an error and the stock
    // stays at 7.
    ExpectError("Incomatible ammo lenght.");
    manager.SetAirplaneMax(List<int>{1, 2, 3, 4});
    EXPECT_EQ(Amount(Slot::MissileSlot), 7);
}

using PlaythroughRange = Arena;

TEST_F(PlaythroughRange, ThePilotClearsIt) {
    EnterScene("test/Range");
    ASSERT_EQ(Pilot::Enemies().Count(), 10);
    Pilot pilot(*this);
    // The wait also ends when the jet is lost, so the check after it decides who won.
    ASSERT_TRUE(RunUntil([] { return Pilot::Enemies().empty() || Jet().life <= 0; }, 400s));
    EXPECT_GT(Jet().life, 0);
}

TEST_F(PlayWeapons, ADumbBombWrecksWhatIsAtTheAimPoint) {
    EnterScene("test/ProvingGround");
    SelectWeapon(WeaponManager::BombSlot);
    Run(0.1s);
    const Vec3 aim = BombAimController::Instance()->AimPosition();
    // 100 m beside the aim point, so the blast has to reach it without a direct hit.
    const auto tank = Spawn("enemies/Tank", aim + Vec3(100, 0, 0)).Get<DamageReceiver>();
    Spawn("weapons/DumbBomb", Jet().Owner().Position());
    EXPECT_TRUE(RunUntil([&] { return IsDead(tank); }, 25s));
}

TEST_F(PlayWeapons, AModelCanBringItsOwnGunSound) {
    EnterScene("test/ProvingGround");
    const auto clip = LoadAsset<AudioClip>("sound/weapons/enemy-cannon.wav");
    Object::Create("Preset", Jet().Owner())->Add<PresetGunAudio>().audioGun = clip;
    RunFrames(2);
    EXPECT_EQ(Find<MachineGun>().GunAudio()->clip, clip);
}

}  // namespace

}  // namespace talvoran
