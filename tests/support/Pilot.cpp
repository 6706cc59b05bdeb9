/*
 * Turns the state of the game into stick and button events before each frame. The constructor
 * hooks the fixture's frame callback, which rebuilds the list of wanted buttons, lets Act steer
 * for a destination, a quarry or the station, and posts the buttons that changed. A hunt picks a
 * weapon, fires when range and aim allow, and then steers, unless a missile has to be dodged. One
 * pilot at a time may hold the hook, and it must end before its fixture does.
 */
#include "support/Pilot.h"

#include <algorithm>

#include "engine/input/Bindings.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/app/StateKeeper.h"
#include "game/enemies/DamageReceiver.h"
#include "game/enemies/EnemyAI.h"
#include "game/flight/AirplaneMotion.h"
#include "game/flight/MoverController.h"
#include "game/weapons/AirplaneCombat.h"
#include "game/weapons/WeaponManager.h"
#include "game/weapons/projectiles/MissileController.h"
#include "game/weapons/targeting/LockTarget.h"
#include "game/weapons/targeting/MissileDetection.h"
#include "support/Play.h"

namespace talvoran {

namespace {

// Metres.
constexpr float CannonRange = 1200;
constexpr float RocketRange = 1100;
constexpr float MissileRange = 2900;
constexpr float BombRange = 1600;
constexpr float RunOutLength = 1700;

Object& Aircraft() { return MoverController::Instance()->Owner(); }

LayerMask Land() { return LayerMask::Of("Ground") | LayerMask::Of("Water"); }

// The ray runs from 6000 down to -1000. Where it meets neither ground nor water, the height counts
// as 0.
float GroundHeight(Vec3 point) {
    const auto hit = Physics::Raycast({point.x, 6000, point.z}, -Axis::Up, 7000, Land());
    return hit ? hit->point.y : 0;
}

bool IsOnSurface(const DamageReceiver& enemy) { return !enemy.ai || enemy.ai->type == TargetType::GROUND; }

/// The damage that is already on its way.
float Inbound(const DamageReceiver& enemy) {
    float damage = 0;
    for (const Ref<MissileController>& missile : MissilePool::Instance()->liveMissiles) {
        if (missile->target.Get() != &enemy.Owner()) continue;
        // One missile of this type counts as enough for whatever the enemy has left, so IsDoomed
        // holds as soon as one is under way.
        if (missile->type == MissilePool::Type::MULTI)
            damage += enemy.hitPointsLeft;
        else if (missile->missile->IsActive())
            damage += missile->damage;
    }
    return damage;
}

bool IsDoomed(const DamageReceiver& enemy) { return Inbound(enemy) >= enemy.hitPointsLeft; }

// The line ends 8 metres above the point, so that the ground under a target does not count as an
// obstacle.
bool HasClearShot(Vec3 point) { return !Physics::Linecast(Aircraft().Position(), point + Axis::Up * 8.f, Land()); }

void PostButton(const std::string& button, bool down) { Input::Post(KeyEvent{Play::KeyOf(button), down}); }

}  // namespace

Pilot::Pilot(Play& play) : play(play) {
    play.beforeEachFrame = [this] {
        wanted.clear();
        // While the player is dead, the mover is stopped or time runs at half speed or less,
        // nothing is wanted, and so the buttons still held are released below.
        if (AirplaneMotion::instance && AirplaneMotion::instance->life > 0 &&
            MoverController::Instance()->IsRunning() && Time::Scale() > 0.5f)
            Act();
        for (const std::string& button : held)
            if (!wanted.Contains(button)) PostButton(button, false);
        for (const std::string& button : wanted)
            if (!held.Contains(button)) PostButton(button, true);
        held = wanted;
    };
}

Pilot::~Pilot() {
    // The hook captures this object and has to go first. The buttons and the stick would otherwise
    // stay as they were for the rest of the test.
    play.beforeEachFrame = {};
    for (const std::string& button : held) PostButton(button, false);
    SetStick({});
}

void Pilot::Fight() { Attack(nullptr); }

void Pilot::Attack(Ref<DamageReceiver> enemy) {
    quarry = enemy;
    // A null enemy is no order, which is how Fight goes back to choosing for itself.
    ordered = bool(enemy);
    destination.reset();
}

void Pilot::FlyTo(Vec3 point) { destination = point; }

List<Ref<DamageReceiver>> Pilot::Enemies() {
    List<Ref<DamageReceiver>> enemies = FindComponents<DamageReceiver>();
    enemies.RemoveIf([](const Ref<DamageReceiver>& each) { return each->IsDead(); });
    return enemies;
}

void Pilot::Act() {
    // Taken at the first frame of real flight, unless the test has set a station before.
    if (!station) station = Aircraft().Position();
    if (destination) return SteerTowards(*destination);
    ChooseQuarry();
    if (quarry)
        Hunt();
    else
        SteerTowards(*station);
}

void Pilot::ChooseQuarry() {
    const bool alive = quarry && !quarry->IsDead() && quarry->Owner().IsActive();
    // A given quarry is kept as long as it is alive and active. A chosen one is weighed against
    // the others again on every 15th frame.
    if (alive && (ordered || Time::FrameCount() % 15 != 0)) return;

    const Ref<DamageReceiver> previous = quarry;
    const auto cost = [&](const Ref<DamageReceiver>& enemy) {
        const Vec3 toEnemy = enemy->Owner().Position() - Aircraft().Position();
        // The cost is in metres, and a degree off the nose counts as 8. Of two mission targets,
        // one 2000 metres straight ahead costs 2000 and one 1500 metres off at 90 degrees costs
        // 2220, so the farther one wins. The 1200 off for the present quarry keeps the choice from
        // swinging between near equals.
        return Length(toEnemy) + 8 * Angle(Aircraft().Forward(), toEnemy) + (enemy->isMissionTarget ? 0 : 1000) +
               (IsDoomed(*enemy) ? 5000 : 0) - (enemy == previous ? 1200 : 0);
    };
    const List<Ref<DamageReceiver>> enemies = Enemies();
    quarry = enemies.empty() ? nullptr : *std::ranges::min_element(enemies, {}, cost);
    ordered = false;
    // The run-out point was laid from the old quarry's position and means nothing for a new one.
    if (quarry != previous) runOut.reset();
}

int Pilot::ChooseWeapon() const {
    using Slot = WeaponManager::Slot;
    if (onlyWeapon) return *onlyWeapon;
    const EnemyAI* ai = quarry->ai.Get();
    List<int> preferred;
    if (ai && !quarry->ignoreLock) {
        if (!ai->isStaticGrounded) preferred = {Slot::MissileSlot, Slot::MultiSlot};
        if (ai->type == TargetType::GROUND) {
            // Worked out anew for each insertion, since inserting can invalidate iterators. Above
            // 100 hit points both go to the front, which gives air-to-ground, bomb, missile,
            // multi; otherwise they go to the end, as missile, multi, bomb, air-to-ground.
            const auto place = [&] { return quarry->hitPoints > 100 ? preferred.begin() : preferred.end(); };
            if (!ai->lockAgmOnly) preferred.insert(place(), Slot::BombSlot);
            preferred.insert(place(), Slot::AirToGroundSlot);
        }
    }
    if (IsOnSurface(*quarry)) preferred.push_back(Slot::RocketSlot);
    for (const int slot : preferred)
        if (WeaponManager::Weapons()[slot].amount > 0) return slot;
    return Cannon;
}

void Pilot::Hunt() {
    const Vec3 here = Aircraft().Position();
    const Vec3 aim = quarry->Owner().Position() + (IsOnSurface(*quarry) ? Axis::Up * 10.f : Vec3());
    const float distance = Distance(here, aim);
    const float degreesOff = Angle(Aircraft().Forward(), aim - here);
    // Comes before the dodge, so that the pilot goes on shooting while it evades.
    UseWeapon(ChooseWeapon(), distance, degreesOff);
    if (Dodge()) return;

    // What stands still cannot be turned onto from close by, and must not be flown into.
    const bool slow = IsOnSurface(*quarry) || quarry->ai->velo < 100;
    // Starts at 600 metres and 50 degrees off, for example, but not at 600 and 30. The point lies
    // 3400 metres past the target and is dropped once the aircraft is 1700 away, so the turn back
    // begins before the point is reached. An enemy without an AI counts as on the surface, so the
    // AI is there when its speed is read.
    if (!runOut && slow && (distance < 260 || (distance < 700 && degreesOff > 40))) {
        const Vec3 heading = Normalized(Aircraft().Forward() * Vec3(1, 0, 1));
        runOut = aim + heading * RunOutLength * 2.f + Axis::Up * (IsOnSurface(*quarry) ? 1000.f : 300.f);
    }
    if (runOut && distance > RunOutLength) runOut.reset();

    // A surface target that is far off or hidden is approached from at least 600 metres above.
    // With land in the way the point rises above the aircraft's own height by 0.3 of the distance,
    // a climb of about 17 degrees.
    if (runOut)
        SteerTowards(*runOut);
    else if (IsOnSurface(*quarry) && (distance > MissileRange || !HasClearShot(aim)))
        SteerTowards(aim + Axis::Up * std::max(600.f, HasClearShot(aim) ? 0 : here.y - aim.y + distance * 0.3f));
    else
        SteerTowards(distance < 150 ? aim + Axis::Up * 80.f : aim);
}

void Pilot::UseWeapon(int weapon, float distance, float degreesOff) {
    // How far the shot would pass from the target. At 1000 metres and 3 degrees off it is 52, near
    // enough for the cannon but not for a rocket. The sine shrinks again past 90 degrees, so
    // without the limit a target behind would seem well aimed at.
    const float miss = degreesOff < 45 ? distance * std::sin(degreesOff * DegToRad) : Physics::Endless;
    if (!onlyWeapon || weapon == Cannon) SetButton("Canon", distance < CannonRange && miss < 60);
    if (weapon == Cannon) return;

    const AirplaneCombat& combat = *AirplaneCombat::Instance();
    // Rockets have a button of their own. The other slots must be selected first, by tapping on
    // until the ammunition matches.
    if (weapon == WeaponManager::RocketSlot) {
        if (!combat.coolDown && distance < RocketRange && miss < 25) Tap("Rocket");
    } else if (combat.ammoId != weapon) {
        Tap("NextWeapon");
    } else if (const Ref<Object> locked = LockTarget::Instance()->NearestTarget()) {
        const float range = weapon == WeaponManager::BombSlot ? BombRange : MissileRange;
        // The lock may be on something other than the quarry, so range, inbound damage and line of
        // sight are all taken from the locked object.
        const bool inRange = Distance(locked->Position(), Aircraft().Position()) < range;
        if (!combat.coolDown && inRange && !IsDoomed(*locked->Get<DamageReceiver>()) &&
            HasClearShot(locked->Position()))
            Tap("Missile");
    }
}

bool Pilot::Dodge() {
    if (!dodges || !MissileDetection::Instance()) return false;
    for (const Ref<Object>& missile : MissileDetection::Instance()->targetingPlayer) {
        if (!missile) continue;
        const Vec3 toPlayer = Aircraft().Position() - missile->Position();
        // Leaves out missiles that are still far off and those that have already flown past.
        if (Length(toPlayer) > 520 || Dot(missile->Forward(), toPlayer) < 0) continue;
        const Vec3 across = Normalized(Cross(toPlayer, Axis::Up));
        // Square to the missile's line, on the side to which the nose already points, which makes
        // the shorter turn.
        SteerTowards(Aircraft().Position() + across * 1000.f * Sign(Dot(across, Aircraft().Forward())));
        return true;
    }
    return false;
}

void Pilot::SteerTowards(Vec3 point) {
    const Object& aircraft = Aircraft();
    const Vec3 here = aircraft.Position();
    const Vec3 toPoint = point - here;
    const Vec3 heading = Normalized(aircraft.Forward() * Vec3(1, 0, 1));

    // The climb to the point, or a steeper one if the land ahead calls for it.
    float climb = Clamp(std::atan2(toPoint.y, std::hypot(toPoint.x, toPoint.z)) * RadToDeg, -40.f, 40.f);
    // At 100 metres over flat land with a clearance of 140, the probe at 120 asks for a climb of
    // 18 degrees. The two nearest probes also limit a descent: from 200 metres the one at 250
    // allows no more than about 13 degrees down. The farther ones count only when they call for a
    // climb.
    for (const float ahead : {120.f, 250.f, 400.f, 600.f, 900.f}) {
        const float floor = GroundHeight(here + heading * ahead) + clearance;
        const float needed = std::atan2(floor - here.y, ahead) * RadToDeg;
        if (needed > 0 || ahead <= 250) climb = std::max(climb, std::min(needed, 55.f));
    }

    // Wide turns are flown a part at a time, which keeps them level.
    const float present = aircraft.Euler().y;
    const float turn = Clamp(DeltaAngle(present, std::atan2(toPoint.x, toPoint.z) * RadToDeg), -35.f, 35.f);
    // The wanted direction in the aircraft's own frame, because a banked aircraft answers the
    // stick along its own axes.
    const Vec3 local = Inverse(aircraft.Rotation()) * (Euler(-climb, present + turn, 0) * Axis::Forward);
    const Vec2 degrees = Vec2(std::atan2(local.x, local.z), std::atan2(-local.y, local.z)) * RadToDeg;

    // Near its centre the stick of a banked aircraft only levels the wings.
    const float bank = std::abs(DeltaAngle(0, aircraft.Euler().z));
    // The levelling touch is given on odd frames and the turning push on even ones, so that
    // neither stops the other. Six degrees off is full stick, three is half.
    SetStick(bank > 35 && Length(degrees) < 45 && climb < 20 && Time::FrameCount() % 2
                 ? Vec2(0.01f)
                 : glm::clamp(degrees / 6.f, -1.f, 1.f));
}

void Pilot::SetStick(Vec2 stick) {
    // Mirrored here so that the steering above need not know about the player's setting.
    if (StateKeeper::Instance().invertY) stick.y = -stick.y;
    Play::PostSteering(stick);
}

void Pilot::SetButton(const char* button, bool down) {
    // Only notes the wish. A button that is not noted in a frame is released by the hook, so there
    // is nothing to do for false.
    if (down) wanted.push_back(button);
}

}  // namespace talvoran
