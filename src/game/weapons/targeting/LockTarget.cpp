/*
 * Keeps a fixed set of marker slots filled with enemies in view and turns some of them into locks.
 * A timed scan frees the slots of targets that are lost or out of view and gives free slots to new
 * enemies. Each step then tests the targets against squares on the screen to lock or release them,
 * and each late frame draws the markers. `lockedInfos` holds the slots and `lockedTargets` the
 * indices of the locked ones, so a change to one must be matched in the other.
 */
#include "game/weapons/targeting/LockTarget.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Type.h"
#include "engine/system/Screen.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/sprites/SpriteLayer.h"
#include "engine/ui/sprites/Sprites.h"
#include "game/core/Seam.h"
#include "game/enemies/DamageReceiver.h"
#include "game/enemies/EnemyAI.h"
#include "game/flight/AirplaneMotion.h"
#include "game/flight/FlightDisplay.h"
#include "game/flight/MoverController.h"
#include "game/weapons/AirplaneCombat.h"
#include "game/weapons/WeaponManager.h"
#include "game/weapons/projectiles/MultiMissileController.h"

namespace talvoran {

namespace {

constexpr int SightDepth = 10;
constexpr int MarkerDepth = 20;
constexpr float AreaShift = 10;  ///< percent of the screen's height by which full stick moves the lock area

float Pixels(float percentOfHeight) { return percentOfHeight * Screen::Height() * 0.01f; }

// On a screen of 1280x720 a side of 10 percent is 72 pixels, which puts the unshifted corner at
// (604, 324).
Rect CentredSquare(float sidePercent, Vec2 shift = {}) {
    const float side = Pixels(sidePercent);
    const Vec2 corner = Screen::Size() / 2.f - side / 2 + shift;
    return {corner.x, corner.y, side, side};
}

Ref<Sprite> AddCentred(const char* picture, float sizePercent, int depth) {
    Sprite& sprite = Seam<FlightDisplay>::Get().AddGameplaySprite(picture, Screen::Size() / 2.f, depth);
    sprite.size = Vec2(Pixels(sizePercent));
    sprite.pivot = AnchorPoint(Anchor::Center);
    return sprite;
}

Vec2 Stick() { return {MoverController::Instance()->Yaw(), MoverController::Instance()->Pitch()}; }

/// In the view, and ahead of the player's aircraft: what lies behind its tail no weapon of it reaches, and a chasing
/// view would stack its markers on the aircraft.
bool Sees(const Camera& camera, const Object& object) {
    const Ref<Collider> collider = object.Get<Collider>();
    if (!collider || !camera.Sees(collider->WorldBounds())) return false;
    const Object& player = AirplaneMotion::instance->Owner();
    // Positive while the object is less than 90 degrees off the aircraft's nose.
    return Dot(player.Forward(), object.Position() - player.Position()) > 0;
}

/// Where the player's aircraft covers the screen, seen from outside it, in pixels from the bottom left: markers of
/// what lies beyond it would pile up on it.
std::optional<Rect> AircraftOnScreen(const Camera& camera) {
    if (!AirplaneMotion::instance) return {};
    // Inverted limits, so that the first corner replaces both. If there is no mesh they stay
    // inverted, which the test after the loops turns into no rectangle.
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (const Ref<MeshRenderer>& mesh : AirplaneMotion::instance->Owner().GetAllInChildren<MeshRenderer>()) {
        const Bounds bounds = mesh->WorldBounds();
        if (bounds.DistanceTo(camera.Owner().Position()) == 0) return {};  // from the cockpit
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of `corner` pick the signs: 5, binary 101, gives (1, -1, 1).
            const Vec3 side{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
            const Vec3 point = camera.DrawnToScreen(bounds.center + side * bounds.extents);
            // A corner behind the camera has no usable place on the screen, so the whole rectangle
            // is given up.
            if (point.z <= 0) return {};
            low = glm::min(low, Vec2(point));
            high = glm::max(high, Vec2(point));
        }
    }
    if (low.x > high.x) return {};
    return RectBetween(low, high);
}

/// A target without a brain is of no kind, so only a weapon for all kinds suits it.
bool Suits(const CAmmoContainer& weapon, Ref<EnemyAI> ai) {
    return weapon.targetType == TargetType::ALL || (ai && ai->type == weapon.targetType);
}

}  // namespace

void LockTarget::Describe(Type<LockTarget>& type) {
    type.Order(16)
        .Field<&LockTarget::radius>()
        .Min(0)
        .Field<&LockTarget::scanInterval>()
        .Min(0)
        .Field<&LockTarget::scanMask>()
        .Field<&LockTarget::maxTargets>()
        .Range(0, 256)
        .Field<&LockTarget::iconProp>()
        .Field<&LockTarget::lockProp>()
        .Field<&LockTarget::steadyProp>()
        .Field<&LockTarget::crossProp>()
        .Field<&LockTarget::steadyAmnt>()
        .Field<&LockTarget::multiLockProp>()
        .Field<&LockTarget::multiReleaseProp>()
        .Field<&LockTarget::singleLockProp>()
        .Field<&LockTarget::singleReleaseProp>()
        .Field<&LockTarget::lockSnd>()
        .Field<&LockTarget::lockColor>()
        .Operation("ClearTargets", &LockTarget::ClearTargets)
        .Operation("Disable", &LockTarget::Disable)
        .Operation("Reset", &LockTarget::Reset);
}
TALVORAN_COMPONENT(LockTarget);

void LockTarget::Created() { (void)RegisterOrDestroy(); }

// The order matters: the multi-missiles settle `maxTargets`, which sizes the slots, and the scan
// needs the camera that `CameraChanged` stores.
void LockTarget::Started() {
    FitMultiMissiles();
    CreateSprites();
    FlightDisplay& display = Seam<FlightDisplay>::Get();
    CameraChanged(display.CurrentCamShowsLockTarget(), display.CurrentCamera());
    RestartScan();
}

// Reads each multi-missile's `amount` from a throwaway copy, boosted first if the slot uses the
// boost, so the template stays as it is. `maxTargets` only grows: 1 becomes 4 for an amount of 4,
// while 8 stays 8.
void LockTarget::FitMultiMissiles() {
    for (const CAmmoContainer& slot : WeaponManager::Weapons()) {
        if (!slot.isMulti) continue;
        const Ref<Object> copy = Instantiate(slot.projectileTemplate);
        MultiMissileController& multi = *copy->Get<MultiMissileController>();
        if (slot.usingBoost) multi.onBoost();
        maxTargets = std::max(maxTargets, multi.amount);
        copy->DestroyNow();
    }
}

void LockTarget::CreateSprites() {
    lockedInfos.resize(maxTargets);
    for (LockedInfo& info : lockedInfos) {
        info.sprite = AddCentred("WHITE_SQUARE_LOCK.png", iconProp, MarkerDepth);
        info.lockspt = AddCentred("WHITE_LOSANG.png", 2 * lockProp, MarkerDepth);
        info.Reset();
    }
    crossair = AddCentred("MIRA_CENTRO_TELA.png", crossProp, SightDepth);
    steadyAim = AddCentred("CIRCULO_MOVEL.png", steadyProp, SightDepth);
}

// `lockedTargets` is in the order of locking, so when the first lock is released the next oldest
// takes its place.
Ref<Object> LockTarget::NearestTarget() const {
    return lockedTargets.empty() ? nullptr : lockedInfos[lockedTargets.front()].go;
}

List<Ref<Object>> LockTarget::LockedEnemies() const {
    List<Ref<Object>> enemies;
    for (const LockedInfo& info : lockedInfos)
        if (info.locked && info.go) enemies.push_back(info.go);
    return enemies;
}

bool LockTarget::LockContains(Ref<Object> go) const {
    // The test for a present `go` keeps a null argument from matching a free slot.
    for (const LockedInfo& info : lockedInfos)
        if (info.go && info.go == go) return true;
    return false;
}

bool LockTarget::ShowsMarkerOf(const Object& go) const {
    return std::ranges::any_of(lockedInfos,
                               [&](const LockedInfo& info) { return info.go.Get() == &go && info.sprite->IsShown(); });
}

bool LockTarget::ShowsSights() const { return crossair && crossair->IsShown() && steadyAim->IsShown(); }

// Empties the slot without `Unlock`, so no relock delay starts for it.
void LockTarget::RemoveTarget(Ref<Object> go) {
    for (int slot = 0; slot < lockedInfos.Count(); ++slot) {
        if (lockedInfos[slot].go != go) continue;
        lockedInfos[slot].Reset();
        lockedTargets.Remove(slot);
    }
}

void LockTarget::ClearTargets() {
    for (LockedInfo& info : lockedInfos) info.Reset();
    lockedTargets.clear();
    Seam<FlightDisplay>::Get().HideEnemyInsets();
}

// The slots were filled by what the former camera saw, so they are emptied. `showLockTarget` has
// to be set before `ShowSights` reads it, and passing `IsEnabled()` keeps a change of view from
// bringing back the sights of a disabled lock-on.
void LockTarget::CameraChanged(bool showsLockTarget, Ref<Camera> cam) {
    showLockTarget = showsLockTarget;
    frontCam = cam;
    ClearTargets();
    ShowSights(IsEnabled());
}

void LockTarget::Disable() {
    SetEnabled(false);
    ShowSights(false);
    StopRoutine("Scan");
    for (LockedInfo& info : lockedInfos) info.Reset();
    lockedTargets.clear();
}

void LockTarget::Reset() {
    SetEnabled(true);
    ShowSights(true);
    ClearTargets();
    RestartScan();
}

// A view without lock-on, such as the one backwards, has nothing to aim the sights at.
void LockTarget::ShowSights(bool shown) {
    // `CreateSprites` makes both sights together, so testing one is enough for a call that comes
    // before it.
    if (crossair) crossair->hidden = steadyAim->hidden = !shown || !showLockTarget;
}

// Stops the running loop first, so that two scans never run side by side.
void LockTarget::RestartScan() {
    StopRoutine("Scan");
    StartRoutine("Scan", Scanning());
}

Routine LockTarget::Scanning() {
    while (true) {
        // The loop keeps running in views without lock-on, so marking resumes by itself within one
        // interval of the view's return.
        if (showLockTarget) Scan();
        co_await Seconds(scanInterval);
    }
}

// Frees slots before it fills them, so that an enemy can take a place given up in the same scan.
// Lost targets go first because the view test dereferences the rest.
void LockTarget::Scan() {
    FreeLostTargets();
    for (int slot = 0; slot < lockedInfos.Count(); ++slot)
        if (lockedInfos[slot].go && !Sees(*frontCam, *lockedInfos[slot].go)) Free(slot);

    const CAmmoContainer& weapon = AirplaneCombat::Instance()->CurrentMissile();
    const Vec3 player = AirplaneMotion::instance->Owner().Position();
    for (const Ref<Collider>& collider : Physics::OverlapSphere(player, radius, scanMask)) {
        Object& object = collider->Owner();
        const Ref<DamageReceiver> receiver = object.Get<DamageReceiver>();
        if (!receiver || receiver->ignoreLock || receiver->IsDead() || !receiver->objRenderer) continue;
        // An object with several colliders in the sphere comes up once for each; since `Show`
        // stores it at once, the second finds it already marked.
        if (LockContains(object) || !Sees(*frontCam, object)) continue;
        const auto free = std::ranges::find_if(lockedInfos, [](const LockedInfo& info) { return !info.go; });
        // With all slots taken the remaining enemies wait for a later scan.
        if (free == lockedInfos.end()) return;
        // Whether the weapon suits the target is settled here, once, and read later by `CheckLock`
        // as `lockable`.
        free->Show(object, Suits(weapon, object.Get<EnemyAI>()));
    }
}

// A target can go without a word: removed by the mission, switched off with its group, or dead without an inset.
void LockTarget::FreeLostTargets() {
    for (int slot = 0; slot < lockedInfos.Count(); ++slot) {
        const Ref<Object> go = lockedInfos[slot].go;
        // `WasSet` tells a slot whose target was destroyed, and now reads as null, from one that
        // is free. The receiver is used untested because `Scan` admits only objects that have one.
        if (go.WasSet() && (!go || !go->IsActive() || go->Get<DamageReceiver>()->IsDead())) Free(slot);
    }
}

// The target keeps its slot and marker, and can be locked again after the relock delay.
void LockTarget::Release(int slot) {
    lockedInfos[slot].Unlock();
    lockedTargets.Remove(slot);
}

void LockTarget::Free(int slot) {
    // Has to come before `Reset`, which forgets the `ai` through which `Unlock` reaches the
    // inset's camera. It also takes the slot out of `lockedTargets`, where it would otherwise
    // stand for whatever target fills it next.
    if (lockedInfos[slot].locked) Release(slot);
    lockedInfos[slot].Reset();
}

void LockTarget::Step() {
    // Repeated here because targets can vanish between two scans, and `CheckLock` asks each for
    // its position.
    FreeLostTargets();
    const CAmmoContainer& weapon = AirplaneCombat::Instance()->CurrentMissile();
    // With an unguided missile selected, the squares neither lock nor release anything.
    if (weapon.type == AmmoType::UNGUIDED_MISSILE) return;
    for (int slot = 0; slot < lockedInfos.Count(); ++slot)
        if (MayLock(lockedInfos[slot], weapon)) CheckLock(slot, weapon, Stick());
}

// A static ground target needs a weapon made for `GROUND`: one for `ALL` locks a moving enemy but
// not this. If the target is also `lockAgmOnly`, only the weapon in `AirToGroundSlot` will do.
bool LockTarget::MayLock(const LockedInfo& info, const CAmmoContainer& weapon) const {
    if (!info.go || !Suits(weapon, info.ai)) return false;
    if (!info.ai || !info.ai->isStaticGrounded) return true;
    return weapon.targetType == TargetType::GROUND &&
           (!info.ai->lockAgmOnly || weapon.id == WeaponManager::AirToGroundSlot);
}

void LockTarget::CheckLock(int slot, const CAmmoContainer& weapon, Vec2 stick) {
    LockedInfo& info = lockedInfos[slot];
    const Vec3 point = frontCam->WorldToScreen(info.go->Position());
    // A point behind the camera can still project into the square, hence the test of its depth.
    const auto within = [&](const Rect& area) { return point.z > 0 && area.Contains(Vec2(point)); };

    if (info.locked) {
        if (!within(CentredSquare(multiTarget ? multiReleaseProp : singleReleaseProp))) Release(slot);
    } else if (info.lockable && (weapon.isMulti || lockedTargets.empty())) {
        // Only the lock area follows the stick; the release square stays centred. On a screen 720
        // pixels high, full stick moves the area by 72 pixels.
        const Rect lockArea = CentredSquare(multiTarget ? multiLockProp : singleLockProp, stick * Pixels(AreaShift));
        // `Lock` comes last because it changes the slot and switches on the inset's camera. If it
        // refuses during the relock delay, the next step tries again.
        if (!within(lockArea) || !info.Lock()) return;
        if (lockSnd) lockSnd->Play();
        lockedTargets.push_back(slot);
    }
}

// Places the markers by the drawn positions of target and camera, whereas `CheckLock` goes by
// `Position()`. The boxes are gathered once and serve all markers.
void LockTarget::LateFrame() {
    FlightDisplay& display = Seam<FlightDisplay>::Get();
    List<Rect> boxes = display.OwnBoxes();
    if (const std::optional<Rect> aircraft = AircraftOnScreen(*frontCam)) boxes.push_back(*aircraft);
    if (const std::optional<Rect> inset = display.ShownInsetFrame()) boxes.push_back(*inset);
    for (LockedInfo& info : lockedInfos)
        if (info.go) info.Draw(frontCam->DrawnToScreen(info.go->DrawnPose().position), lockColor, boxes);
    // `steadyAmnt` is in pixels, not percent: at 40, half yaw moves the circle 20 pixels sideways.
    steadyAim->position = Screen::Size() / 2.f + Stick() * steadyAmnt;
}

}  // namespace talvoran
