#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneSingle.h"

namespace talvoran {

class Camera;
class SpriteRenderer;

/// A simpler lock-on that a scene may carry in place of `LockTarget`. It labels the enemies in view with world
/// sprites, holds targets for the selected weapon, and slides a marker onto the first of them.
class EnemyLabel : public Component, public SceneSingle<EnemyLabel> {
public:
    Vec3 offset;                 ///< metres, in the view's axes
    float clampPadding = 0.05f;  ///< share of the screen at each edge that does not count as in view
    Ref<Object> camTransform;
    Ref<Camera> spriteCamera;
    float maxDist = 5000;  ///< metres
    float maxAngle = 60;   ///< degrees from side to side, for labelling
    float lockAngle = 30;  ///< and for keeping a target
    Asset<AudioClip> targetingSound, targetLockedSound;

    List<Ref<Object>> enemyQueue;
    List<Ref<Object>> visibleEnemies;  ///< the nearest and most central first
    List<Ref<Object>> targets;         ///< the main one first
    bool isTargetLocked = false;

    Ref<Object> Target() const { return targets.empty() ? nullptr : targets.front(); }
    void NearestTarget();
    void NextTarget() { StepTarget(1); }
    void PreviousTarget() { StepTarget(-1); }
    void SetTarget(Ref<Object> go);
    void LockNextTargetIfEmpty();
    void AddEnemy(Ref<Object> enemy) { enemyQueue.push_back(enemy); }
    void RemoveEnemy(Ref<Object> enemy);

    Ref<Object> ClosestEnemy() const;
    bool IsEnemyOn6() const;
    bool IsTargetOn6(const Object& tgt) const;
    bool IsTargetVisible(const Object& tgt, float visibilityAngle) const;
    Vec3 GetTargetViewportPos(const Object& tgt) const;
    /// In pixels from the top left.
    Vec3 GetTargetScreenPos(Ref<Object> tgt) const;
    Vec3 GetTargetSpritePosition(const Object& tgt) const;
    /// Negative when the first ranks higher. Near ties give 0, so this is no strict weak order.
    int CompareTargets(const Object& e1, const Object& e2) const;

    static void Describe(Type<EnemyLabel>& type);

private:
    void Created() override;
    void Started() override;
    void Step() override;
    void RefreshVisible();
    /// A label is left off where it would lie on one of the display's boxes or buttons: the enemy stays in view, and
    /// gets its label back when it has moved clear.
    void AddSprite(Ref<Object> enemy);
    bool CoversTheDisplay(Vec3 place) const;
    void StepTarget(int direction);
    void MoveLockMarker();
    void RemoveLockMarker();

    Ref<Camera> cam;
    List<Ref<Object>> labels;
    List<Rect> displayBoxes;  ///< of this step, in pixels from the bottom left
    Ref<Object> targetLabel;
    Ref<Object> lockMarker;
};

}  // namespace talvoran
