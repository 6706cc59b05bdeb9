/*
 * Carries one marker slot from showing a target through locking and unlocking to being free again.
 * `Show`, `Lock`, `Unlock` and `Reset` set the state and the times, and `Draw` works out
 * visibility, place, colour and the lock animation from them at each call. The sprites stay with
 * the slot while its targets come and go.
 */
#include "game/weapons/targeting/LockedInfo.h"

#include <algorithm>

#include "engine/system/Screen.h"
#include "engine/system/Time.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/sprites/Sprites.h"
#include "game/app/Utilities.h"
#include "game/enemies/EnemyAI.h"
#include "game/enemies/EnemyInset.h"

namespace talvoran {

namespace {

// Seconds.
constexpr float RelockDelay = 0.5f;
constexpr float GrowTime = 0.5f;
constexpr float LockTime = 1;
constexpr float CloseInTime = 0.2f;
constexpr float FadeTime = 0.5f;

constexpr float LifeBarShare = 0.012f;  ///< of the screen's height

}  // namespace

Ref<EnemyInset> LockedInfo::Inset() const { return ai ? ai->controller : nullptr; }

// Leaves the sprite hidden, as `Reset` left it; the next `Draw` decides whether it appears. It
// opens from a flat line to full height.
void LockedInfo::Show(Ref<Object> target, bool canLock) {
    go = target;
    ai = target->Get<EnemyAI>();
    lockable = canLock;
    sprite->scale = {1, 0};
    sprite->ScaleTo({1, 1}, GrowTime);
}

bool LockedInfo::Lock() {
    // The delay belongs to the slot, since `Reset` keeps `timeUnlocked`: a new target in a slot
    // released 0.2 seconds ago waits 0.3 more. The lowest float as the starting value lets the
    // first lock through.
    if (Time::Now() - timeUnlocked < RelockDelay) return false;
    if (Inset()) Inset()->ActivateCamera();
    locked = true;
    timeLocked = Time::Now();
    return true;
}

void LockedInfo::Unlock() {
    locked = false;
    lockspt->hidden = true;
    if (Inset()) Inset()->CameraOff();
    timeUnlocked = Time::Now();
    fading = true;
}

void LockedInfo::Reset() {
    if (sprite) sprite->hidden = true;
    if (lockspt) lockspt->hidden = true;
    locked = lockable = fading = false;
    // Needs `ai`, so it has to run before that is cleared.
    if (Inset()) Inset()->HideLifeBar(true);
    go = nullptr;
    ai = nullptr;
}

void LockedInfo::Draw(Vec3 screenPoint, Color lockColor, const List<Rect>& boxes) {
    // The square, and the enemy's life bar that hangs below it.
    const Vec2 half = sprite->size / 2.f;
    // For a marker 40 pixels high on a screen 1000 high this is 40 + 12 = 52, so the square
    // reaches from 52 below the point to 20 above it.
    const float below = 2 * half.y + LifeBarShare * Screen::Height();
    const Rect square{screenPoint.x - half.x, screenPoint.y - below, 2 * half.x, half.y + below};
    const bool covering = std::ranges::any_of(boxes, [&](const Rect& box) {
        const Rect both = Intersection(square, box);
        // Rectangles that merely touch at an edge do not count as covering.
        return both.width > 0 && both.height > 0;
    });
    const bool behind = screenPoint.z <= 0 || covering;
    sprite->hidden = behind;
    lockspt->hidden = behind || !locked;
    sprite->position = InvertedScreenY(Vec2(screenPoint));
    AlignLock();
    if (Inset()) {
        Inset()->lifeBarPosition(screenPoint, sprite->size.y / 2);
        if (locked) Inset()->HideLifeBar(behind);
    }

    if (locked) {
        // After 0.1 seconds the colour is a tenth of the way, the diamond has turned from 180 to
        // 162 degrees and shrunk from triple to double size.
        const float age = Time::Now() - timeLocked;
        sprite->color = lockspt->color = Lerp(Color(), lockColor, age / LockTime);
        lockspt->rotation = Lerp(180, 0, age / LockTime);
        lockspt->scale = Vec2(Lerp(3, 1, age / CloseInTime));
    } else {
        sprite->color = fading ? Lerp(lockColor, Color(), (Time::Now() - timeUnlocked) / FadeTime) : Color();
    }
}

void LockedInfo::AlignLock() { lockspt->position = sprite->position; }

}  // namespace talvoran
