#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneSingle.h"

namespace talvoran {

class ParticleSystem;

/// One explosion, which sounds different from afar. Where it goes off at the ground or the water it may leave
/// something behind there: a burning wreck on land, spray and foam on the water.
class ExplosionController : public Component {
public:
    Asset<AudioClip> farSound, nearSound;
    float distance = 0;  ///< metres from the player beyond which it is far
    Ref<ParticleSystem> particle;

    /// Each made anew where the explosion meets the surface, and left there for `surfaceTime`.
    Ref<Object> onLand, onWater;
    float surfaceReach = 0;  ///< metres above or below the surface within which it meets it; 0 never does
    float surfaceTime = 30;  ///< seconds
    LayerMask surfaces;      ///< what counts as land or water; water carries the tag "water"

    /// Shows nothing before the component has started.
    void Play(Vec3 position);
    void Stop();

    static void Describe(Type<ExplosionController>& type);

private:
    void Started() override;
    void LeaveOnSurface(Vec3 position) const;

    Ref<AudioSource> cacheAudioSource;
    bool ready = false;
};

/// The scene's few explosions, used in rotation.
class ExplosionPool : public Component, public SceneSingle<ExplosionPool> {
public:
    enum class ExplosionType { simple, huge };

    static constexpr int maxSimple = 3, maxHuge = 2;

    Ref<Object> simpleExp, hugeExp;

    void Explode(ExplosionType expType, Vec3 position);

    static void Describe(Type<ExplosionPool>& type);

private:
    struct Rotation {
        List<Ref<ExplosionController>> explosions;
        int next = 0;

        void Build(Ref<Object> explosion, int count);
        void Play(Vec3 position);
    };

    void Created() override;
    void Started() override;

    Rotation simplePool, hugePool;
};

}  // namespace talvoran
