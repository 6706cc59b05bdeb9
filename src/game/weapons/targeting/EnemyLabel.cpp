/*
 * Rebuilds the list of enemies in view and their labels in each step, then keeps or replaces the
 * held target. Target choice reads that list, so RefreshVisible has to run first. SetTarget is
 * where targets change: it drops the lock, fills the spare places and starts or stops the seeking
 * sound. MoveLockMarker then draws the marker towards the main target's label, and the lock is won
 * when the two are close.
 */
#include "game/weapons/targeting/EnemyLabel.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "engine/system/Screen.h"
#include "engine/ui/Geometry.h"
#include "game/app/Utilities.h"
#include "game/core/Seam.h"
#include "game/enemies/DamageReceiver.h"
#include "game/enemies/EnemyAI.h"
#include "game/flight/AirplaneMotion.h"
#include "game/flight/FlightDisplay.h"
#include "game/weapons/AirplaneCombat.h"
#include "game/weapons/Sound.h"

namespace talvoran {

namespace {

// Pixels of the atlas.
constexpr Rect PlainLabel{0, 36, 36, 36};
constexpr Rect TargetLabel{35, 36, 36, 36};
constexpr Rect LockedLabel{40, 121, 40, 40};
constexpr Rect SeekingLabel{0, 121, 40, 40};

// Units of the sprite camera.
constexpr Vec2 LabelSize{130, 130};
constexpr float LabelRise = 70;
constexpr float LockDistance = 100;

const CAmmoContainer& Weapon() { return AirplaneCombat::Instance()->CurrentMissile(); }

// An enemy without an EnemyAI suits only weapons that take all target types.
bool SuitsWeapon(const Object& enemy) {
    const Ref<EnemyAI> ai = enemy.Get<EnemyAI>();
    return Weapon().targetType == TargetType::ALL || (ai && ai->type == Weapon().targetType);
}

// Null entries are skipped, the earlier of two equally near objects wins, and an empty list gives
// null.
Ref<Object> Nearest(const List<Ref<Object>>& objects, Vec3 point) {
    Ref<Object> nearest;
    for (const Ref<Object>& each : objects)
        if (each && (!nearest || Distance(each->Position(), point) < Distance(nearest->Position(), point)))
            nearest = each;
    return nearest;
}

Object& CreateLabel(const char* name, const Rect& picture) {
    Object& label = *Object::Create(name);
    label.layer = LayerNamed("UI Layer");
    Seam<FlightDisplay>::Get().AddSprite(label, LabelSize, picture, false);
    return label;
}

}  // namespace

void EnemyLabel::Describe(Type<EnemyLabel>& type) {
    type.Field<&EnemyLabel::offset>()
        .Field<&EnemyLabel::clampPadding>()
        .Field<&EnemyLabel::camTransform>()
        .Field<&EnemyLabel::spriteCamera>()
        .Field<&EnemyLabel::maxDist>()
        .Min(0)
        .Field<&EnemyLabel::maxAngle>()
        .Range(0, 180)
        .Field<&EnemyLabel::lockAngle>()
        .Range(0, 180)
        .Field<&EnemyLabel::targetingSound>()
        .Field<&EnemyLabel::targetLockedSound>()
        .Operation("NearestTarget", &EnemyLabel::NearestTarget)
        .Operation("NextTarget", &EnemyLabel::NextTarget)
        .Operation("PreviousTarget", &EnemyLabel::PreviousTarget)
        .Operation("SetTarget", &EnemyLabel::SetTarget)
        .Operation("LockNextTargetIfEmpty", &EnemyLabel::LockNextTargetIfEmpty)
        .Operation("AddEnemy", &EnemyLabel::AddEnemy)
        .Operation("RemoveEnemy", &EnemyLabel::RemoveEnemy);
}
TALVORAN_COMPONENT(EnemyLabel);

void EnemyLabel::Created() {
    RegisterReplacingOlder();
    MutedBySettings(Get<AudioSource>());
}

void EnemyLabel::Started() {
    cam = Camera::Main();
    if (!camTransform) camTransform = cam->Owner();
    enemyQueue = Object::FindAllWithTag("Enemy");
    NearestTarget();
}

void EnemyLabel::Step() {
    RefreshVisible();
    // Labels stay up to date for this weapon too, but its targets and marker are left as they are.
    if (Weapon().type == AmmoType::UNGUIDED_MISSILE) return;

    if (!Target()) {
        NextTarget();
        if (Input::Pressed(Key::R)) PreviousTarget();
    } else if (!visibleEnemies.Contains(Target()) || !IsTargetVisible(*Target(), lockAngle)) {
        // The message must go out before SetTarget clears the list, as Target() is null
        // afterwards.
        Target()->SendDownward("TargetLost");
        SetTarget(nullptr);
        NearestTarget();
    }
    if (!Target()) return;
    if (Input::Pressed(Key::F1)) Target()->Send("ApplyDamage", 1000.f);
    MoveLockMarker();
}

void EnemyLabel::RefreshVisible() {
    for (const Ref<Object>& label : labels)
        if (label) label->DestroyNow();
    labels.clear();
    visibleEnemies.clear();
    // Read before the loop, because AddSprite tests every label against these boxes.
    displayBoxes = Seam<FlightDisplay>::Get().OwnBoxes();
    for (const Ref<Object>& enemy : enemyQueue) {
        const Ref<DamageReceiver> receiver = enemy ? enemy->Get<DamageReceiver>() : nullptr;
        if (!receiver || receiver->IsDead() || !IsTargetVisible(*enemy, maxAngle)) continue;
        // Each enemy goes in before the first one that it outranks, and so behind those it ties
        // with. A library sort would need a strict weak order, which CompareTargets does not give;
        // this search works with any test.
        const auto place = std::ranges::find_if(
            visibleEnemies, [&](const Ref<Object>& other) { return CompareTargets(*enemy, *other) < 0; });
        visibleEnemies.insert(place, enemy);
        AddSprite(enemy);
    }
}

int EnemyLabel::CompareTargets(const Object& e1, const Object& e2) const {
    const auto score = [&](const Object& enemy) {
        const Vec3 toEnemy = enemy.Position() - camTransform->Position();
        // Nearness times centrality. With a range of 5000, an enemy 1000 away dead ahead scores
        // 0.8 * 1 = 0.8, and one 500 away at 60 degrees scores 0.9 * 0.5 = 0.45. The first ranks
        // higher: (0.45 - 0.8) * 1,000,000 is negative.
        return (maxDist - Length(toEnemy)) / maxDist * Dot(camTransform->Forward(), Normalized(toEnemy));
    };
    return ToInt((score(e2) - score(e1)) * 1'000'000);
}

void EnemyLabel::AddSprite(Ref<Object> enemy) {
    const Vec3 place = GetTargetSpritePosition(*enemy) + Axis::Up * LabelRise;
    if (CoversTheDisplay(place)) return;
    const bool held = targets.Contains(enemy);
    Object& label = CreateLabel("_TargetSprite", held ? TargetLabel : PlainLabel);
    // A held target gets a second picture on the same label once the lock is won.
    if (held && isTargetLocked) Seam<FlightDisplay>::Get().AddSprite(label, LabelSize, LockedLabel, false);
    label.SetPosition(place);
    label.Teleported();
    labels.push_back(label);
    if (enemy == Target()) targetLabel = label;
}

bool EnemyLabel::CoversTheDisplay(Vec3 place) const {
    const Camera& sprites = *spriteCamera;
    const Vec2 centre(sprites.WorldToScreen(place));
    // Turns sprite units into pixels, since the orthographic size is half the height of the view.
    // At 1080 pixels and size 270 a unit is 2 pixels, so half a label is 130 pixels.
    const Vec2 half = LabelSize / 2.f * (Screen::Height() / (2 * sprites.orthographicSize));
    const Rect square{centre.x - half.x, centre.y - half.y, 2 * half.x, 2 * half.y};
    return std::ranges::any_of(displayBoxes, [&](const Rect& box) {
        const Rect both = Intersection(square, box);
        // Rectangles that merely touch along an edge do not overlap.
        return both.width > 0 && both.height > 0;
    });
}

bool EnemyLabel::IsTargetVisible(const Object& tgt, float visibilityAngle) const {
    if (!AirplaneMotion::instance) return false;
    const Vec3 toTarget = tgt.Position() - AirplaneMotion::instance->Owner().Position();
    // The angle spans both sides, so 60 allows 30 degrees off the camera's axis. Range is measured
    // from the aircraft, not the camera.
    if (Length(toTarget) > maxDist || Angle(cam->Owner().Forward(), toTarget) > visibilityAngle / 2) return false;
    // The viewport runs from 0 to 1; a padding of 0.05 leaves 0.05 to 0.95 on both axes.
    const Rect inView{clampPadding, clampPadding, 1 - 2 * clampPadding, 1 - 2 * clampPadding};
    return inView.Contains(Vec2(GetTargetViewportPos(tgt)));
}

Vec3 EnemyLabel::GetTargetViewportPos(const Object& tgt) const {
    // The detour through local space applies the offset along the camera's axes, so it keeps its
    // direction on screen when the view rolls.
    const Vec3 point = camTransform->PointToWorld(camTransform->PointToLocal(tgt.Position()) + offset);
    return {Vec2(cam->WorldToViewport(point)), 1};
}

Vec3 EnemyLabel::GetTargetScreenPos(Ref<Object> tgt) const {
    return tgt ? Vec3(InvertedScreenY(Vec2(cam->ViewportToScreen(GetTargetViewportPos(*tgt)))), 1) : Vec3();
}

Vec3 EnemyLabel::GetTargetSpritePosition(const Object& tgt) const {
    return {Vec2(spriteCamera->ViewportToWorld(GetTargetViewportPos(tgt))), 0};
}

void EnemyLabel::NearestTarget() {
    // A copy, so that filtering for the weapon does not remove enemies from the visible list.
    List<Ref<Object>> candidates = visibleEnemies;
    candidates.RemoveIf([](const Ref<Object>& enemy) { return !enemy || !SuitsWeapon(*enemy); });
    // Measured from the aircraft: this component sits on the sprite camera, far from the fight.
    const Ref<AirplaneMotion> player = AirplaneMotion::instance;
    SetTarget(player ? Nearest(candidates, player->Owner().Position()) : nullptr);
}

void EnemyLabel::StepTarget(int direction) {
    const int start = Target() ? visibleEnemies.IndexOf(Target()) : -1;
    // Without a target, or with one that has left the view, there is no place to step from.
    if (start < 0) return NearestTarget();
    const int count = visibleEnemies.Count();
    for (int i = 1; i < count; ++i) {
        // Adding the count keeps the index from going negative: from place 0 of 4, one step back
        // gives (0 - 1 + 4) % 4 = 3. If no other enemy suits the weapon, the loop runs out and the
        // present target stays.
        const Ref<Object> enemy = visibleEnemies[(start + i * direction + count) % count];
        if (enemy && SuitsWeapon(*enemy)) return SetTarget(enemy);
    }
}

void EnemyLabel::SetTarget(Ref<Object> go) {
    targets.clear();
    isTargetLocked = false;
    AudioSource& audio = *Get<AudioSource>();
    if (!go) {
        if (audio.IsPlaying()) audio.Stop();
        return RemoveLockMarker();
    }

    targets.push_back(go);
    // The main target is in already and takes one place; a weapon that hits three gets the two
    // best-ranked others as well.
    for (const Ref<Object>& enemy : visibleEnemies)
        if (targets.Count() < Weapon().hitableAmount && !targets.Contains(enemy)) targets.push_back(enemy);
    audio.clip = targetingSound;
    audio.loop = true;
    audio.Play();
    // A marker still under way is kept and slides on to the new target from where it is.
    if (!lockMarker) lockMarker = CreateLabel("_LockSprite", SeekingLabel);
}

void EnemyLabel::MoveLockMarker() {
    if (isTargetLocked) return RemoveLockMarker();
    if (!targetLabel || !lockMarker) return;
    // Covers a share of the gap each step, so it slows as it nears. At 0.02 seconds that is 4
    // percent: a gap of 1000 to a still label shrinks to 960, and falls below 100 after 57 steps,
    // a little over a second.
    lockMarker->SetPosition(Lerp(lockMarker->Position(), targetLabel->Position(), 2 * Time::Delta()));
    if (Distance(lockMarker->Position(), targetLabel->Position()) >= LockDistance) return;

    // The marker itself goes in the next step, when the line at the top finds the lock set.
    isTargetLocked = true;
    AudioSource& audio = *Get<AudioSource>();
    audio.Stop();
    audio.PlayOneShot(targetLockedSound);
}

void EnemyLabel::RemoveLockMarker() {
    if (lockMarker) lockMarker->Destroy();
    lockMarker = nullptr;
}

void EnemyLabel::LockNextTargetIfEmpty() {
    if (!Target() && Weapon().type == AmmoType::GUIDED_MISSILE) NearestTarget();
}

void EnemyLabel::RemoveEnemy(Ref<Object> enemy) {
    // The target is released while the enemy is still known, and the refresh below takes its label
    // away without waiting for the next step.
    if (enemy == Target()) SetTarget(nullptr);
    enemyQueue.Remove(enemy);
    RefreshVisible();
}

Ref<Object> EnemyLabel::ClosestEnemy() const {
    // Searches the whole queue, including enemies out of view.
    return Nearest(enemyQueue, AirplaneMotion::instance->Owner().Position());
}

bool EnemyLabel::IsTargetOn6(const Object& tgt) const {
    if (!AirplaneMotion::instance) return false;
    const Object& player = AirplaneMotion::instance->Owner();
    // Heading matters as well as place: an enemy behind that flies more than 30 degrees off the
    // player's course is not counted.
    if (Distance(player.Position(), tgt.Position()) > maxDist / 2 || Angle(player.Forward(), tgt.Forward()) > 30)
        return false;
    const Vec3 local = player.PointToLocal(tgt.Position());
    // A cone behind the tail. At z -300 the limit is 100, so 90 to the side counts and 120 does
    // not. Ahead of the player the right side is negative, and the test fails.
    return std::max(std::abs(local.x), std::abs(local.y)) < -local.z / 3;
}

bool EnemyLabel::IsEnemyOn6() const {
    return std::ranges::any_of(enemyQueue, [&](const Ref<Object>& enemy) { return enemy && IsTargetOn6(*enemy); });
}

}  // namespace talvoran
