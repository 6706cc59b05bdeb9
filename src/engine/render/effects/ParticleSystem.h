#pragma once

#include <deque>
#include <optional>

#include "engine/render/Spread.h"
#include "engine/render/effects/Effect.h"

namespace talvoran {

/// Smoke, fire, sparks and spray. Each particle shows the material's picture, or a soft spot without one. Only its
/// birth is recorded and its course is worked out when it is drawn, so an effect that nobody draws costs next to
/// nothing. It has its own random numbers. Deactivating the object removes the particles.
class ParticleSystem : public Effect {
public:
    /// Where particles start and which way they fly: all ways from a sphere, along z from a cone or box, and
    /// outward in x and z from a ring.
    enum class Shape { Sphere, Cone, Box, Ring };

    struct Burst {
        float time = 0;  ///< seconds into the run
        int count = 10;
        static void Describe(Type<Burst>& type);
    };

    float duration = 1;  ///< seconds of one run
    bool loop = true;
    bool playOnEnable = true;
    float rate = 0;              ///< per second
    float rateOverDistance = 0;  ///< per metre moved
    std::vector<Burst> bursts;
    int maxParticles = 600;  ///< the oldest give way

    Shape shape = Shape::Sphere;
    float radius = 0;            ///< metres
    float angle = 15;            ///< degrees from a cone's axis to its side
    Vec3 box{1};                 ///< metres
    Space space = Space::World;  ///< `Self` carries the particles along with the object

    Spread lifetime{1, 1};  ///< seconds
    Spread speed;           ///< metres per second
    Spread size{1, 1};      ///< metres across; like the shape and the speed, it follows the object's scale
    Spread spin;            ///< degrees per second
    float gravity = 0;      ///< times the world's; negative rises
    float drag = 0;         ///< per second
    float stretch = 0;      ///< seconds of its own motion by which a particle is drawn out

    // Evenly spaced from birth to death.
    std::vector<float> sizeOverLife;
    std::vector<Color> colorOverLife;
    std::vector<float> glowOverLife;  ///< 0 covers, 1 adds light; without any, the material's shading decides

    // These reach the systems on the objects below too.
    /// Starts a run from its beginning; a loop that is playing goes on.
    void Play();
    /// Ends the emission. The particles live out their time.
    void Stop();
    void Clear();
    /// Still emitting, or with particles left.
    bool IsPlaying() const { return emitting || !births.empty(); }
    bool IsEmitting() const { return emitting; }
    void Emit(int count);
    int ParticleCount() const;

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;
    static void Describe(Type<ParticleSystem>& type);

private:
    struct Birth {
        double time;
        Vec3 position;
        Quat rotation;
        float scale;
        std::uint64_t seed;
    };
    struct Particle {
        Vec3 position, velocity;
        float size, turn, age;  ///< metres, radians, and the fraction of its life
    };

    void Enabled() override;
    void Disabled() override;
    void Advance(float seconds) override;
    void Begin();
    void EmitOver(float seconds);
    void Bear(const Pose& pose, double time);
    bool Follow(const Birth& birth, Particle& particle) const;

    std::deque<Birth> births;
    Bounds birthplaces;
    RandomStream dice;
    double clock = 0;
    float runTime = 0;
    float owed = 0;  ///< the fraction of a particle left over from the last frame
    std::optional<Vec3> lastPosition;
    bool emitting = false;
};

}  // namespace talvoran
