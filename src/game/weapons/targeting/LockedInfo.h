#pragma once

#include <limits>

#include "engine/scene/Component.h"

namespace talvoran {

class EnemyAI;
class EnemyInset;
class Sprite;

/// One of the lock-on's marker slots: a target in view, its square, and the diamond that closes on it when locked.
struct LockedInfo {
    Ref<Sprite> sprite;
    Ref<Sprite> lockspt;
    Ref<Object> go;  ///< absent while the slot is free
    Ref<EnemyAI> ai;
    bool locked = false;
    bool lockable = false;  ///< by the weapon that was selected when the target came into view
    float timeUnlocked = std::numeric_limits<float>::lowest();
    float timeLocked = 0;
    bool fading = false;  ///< from the locked colour back to white

    void Show(Ref<Object> target, bool canLock);
    /// Refused for half a second after a release.
    bool Lock();
    void Unlock();
    void Reset();
    /// Centres the markers on a point given from the bottom left of the screen, and plays their animations. Markers
    /// that would cover one of the `boxes` (pixels from the bottom left) stand down until they are clear of it.
    void Draw(Vec3 screenPoint, Color lockColor, const List<Rect>& boxes = {});
    void AlignLock();
    Ref<EnemyInset> Inset() const;
};

}  // namespace talvoran
