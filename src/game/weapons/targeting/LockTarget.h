#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/SceneSingle.h"
#include "game/weapons/targeting/LockedInfo.h"

namespace talvoran {

class AudioSource;
class Camera;
struct CAmmoContainer;

/// The lock-on. It marks the enemies in view, locks those whose marker enters a square in the middle of the screen,
/// and releases them when they leave a larger one.
class LockTarget : public Component, public SceneSingle<LockTarget> {
public:
    int radius = 0;          ///< metres
    float scanInterval = 0;  ///< seconds
    LayerMask scanMask;
    int maxTargets = 1;  ///< marker slots; raised to what a multi-missile can engage
    // Sizes, in percent of the screen's height.
    float iconProp = 0;
    float lockProp = 0;  ///< half the diamond
    float steadyProp = 0, crossProp = 0;
    float multiLockProp = 0, multiReleaseProp = 0, singleLockProp = 0, singleReleaseProp = 0;
    float steadyAmnt = 0;  ///< pixels that the circle moves at full stick
    Ref<AudioSource> lockSnd;
    Color lockColor;

    /// The target that was locked first.
    Ref<Object> NearestTarget() const;
    List<Ref<Object>> LockedEnemies() const;
    /// Whether it has a marker, locked or not.
    bool LockContains(Ref<Object> go) const;
    /// Whether its marker is on the screen now.
    bool ShowsMarkerOf(const Object& go) const;
    /// Whether the crosshair and the steady-aim circle are on the screen.
    bool ShowsSights() const;
    void RemoveTarget(Ref<Object> go);
    void ClearTargets();
    void SetSingleTarget() { multiTarget = false; }
    void SetMultiTarget() { multiTarget = true; }
    void CameraChanged(bool showsLockTarget, Ref<Camera> cam);
    void Disable();
    void Reset();

    static void Describe(Type<LockTarget>& type);

private:
    void Created() override;
    void Started() override;
    void Step() override;
    void LateFrame() override;
    void FitMultiMissiles();
    void CreateSprites();
    void ShowSights(bool shown);
    void RestartScan();
    Routine Scanning();
    void Scan();
    void FreeLostTargets();
    void Release(int slot);
    void Free(int slot);
    void CheckLock(int slot, const CAmmoContainer& weapon, Vec2 stick);
    bool MayLock(const LockedInfo& info, const CAmmoContainer& weapon) const;

    List<LockedInfo> lockedInfos;
    List<int> lockedTargets;  ///< slots, in the order of locking
    bool multiTarget = false;
    bool showLockTarget = false;  ///< in the present view
    Ref<Camera> frontCam;
    Ref<Sprite> steadyAim, crossair;
};

}  // namespace talvoran
