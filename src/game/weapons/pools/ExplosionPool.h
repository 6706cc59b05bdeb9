#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneSingle.h"

namespace talvoran {

class ParticleSystem;

/// What an explosion leaves where it meets the land or the water, each made anew there and gone after `time`. On
/// land it is laid along the slope.
struct SurfaceMarks {
    Ref<Object> onLand, onWater;
    float reach = 0;  ///< metres above or below the surface within which the explosion meets it; 0 never does
    float time = 30;  ///< seconds
    /// Metres above the surface at which an explosion that meets it goes off, so that the ground or the sea does not
    /// cut its fire and smoke off along a straight edge.
    float lift = 0;

    static void Describe(Type<SurfaceMarks>& type);
};

/// Whether an explosion is of a shot or bomb that struck, or of an aircraft that came down.
enum class Impact { Hit, Crash };

/// One explosion, which sounds different from afar. Where it goes off at the ground or the water it may leave
/// something behind there: a scorch where a shot or a bomb struck, a burning wreck where an aircraft came down, and
/// spray and foam on the water.
class ExplosionController : public Component {
public:
    Asset<AudioClip> farSound, nearSound;
    float distance = 0;  ///< metres from the player beyond which it is far
    Ref<ParticleSystem> particle;

    SurfaceMarks hit, crash;
    LayerMask surfaces;  ///< what counts as land or water; water carries the tag "water"

    /// Shows nothing before the component has started.
    void Play(Vec3 position, Impact impact = Impact::Hit);
    void Stop();

    static void Describe(Type<ExplosionController>& type);

private:
    void Started() override;

    Ref<AudioSource> cacheAudioSource;
    bool ready = false;
};

/// The scene's few explosions, used in rotation.
class ExplosionPool : public Component, public SceneSingle<ExplosionPool> {
public:
    enum class ExplosionType { simple, huge };

    static constexpr int maxSimple = 3, maxHuge = 2;

    Ref<Object> simpleExp, hugeExp;

    void Explode(ExplosionType expType, Vec3 position, Impact impact = Impact::Hit);

    static void Describe(Type<ExplosionPool>& type);

private:
    struct Rotation {
        List<Ref<ExplosionController>> explosions;
        int next = 0;

        void Build(Ref<Object> explosion, int count);
        void Play(Vec3 position, Impact impact);
    };

    void Created() override;
    void Started() override;

    Rotation simplePool, hugePool;
};

}  // namespace talvoran
