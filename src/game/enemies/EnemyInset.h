#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace talvoran {

/// What the display shows of an enemy: its inset, a small framed picture of it with its name, shown while it is
/// locked, and the life bar beside its marker. The presentation draws them on a child of the enemy; combat tells them
/// what happens to it.
class EnemyInset : public Component {
public:
    std::string enemyName;

    virtual void ActivateCamera() = 0;
    virtual void CameraOff() = 0;
    /// At once, without shrinking.
    virtual void DeactivateCamera() = 0;
    /// At the enemy's death: frees its lock, shakes the picture, and removes this object.
    virtual void DetachCamera() = 0;
    virtual void HideLifeBar(bool hide) = 0;
    /// `refPos` is the marker's centre, in pixels from the bottom left.
    virtual void lifeBarPosition(Vec3 refPos, float iconHalf) = 0;
    virtual void SetLifebarValue(float val) = 0;
};

}  // namespace talvoran
