/*
 * Plays explosions from two small rings, built once at the start, and leaves marks on the land or
 * water near them. Explode picks the ring by size; the ring stops its next controller, plays it at
 * the new place and moves on. The controller finds the surface with a ray, which decides both its
 * own height and whether a mark is left. Controllers are reused, while a mark is a new object that
 * is destroyed after its time.
 */
#include "game/weapons/pools/ExplosionPool.h"

#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Type.h"
#include "game/flight/AirplaneMotion.h"
#include "game/weapons/Sound.h"

namespace talvoran {

void SurfaceMarks::Describe(Type<SurfaceMarks>& type) {
    type.Field<&SurfaceMarks::onLand>()
        .Field<&SurfaceMarks::onWater>()
        .Field<&SurfaceMarks::reach>()
        .Min(0)
        .Field<&SurfaceMarks::time>()
        .Min(0)
        .Field<&SurfaceMarks::lift>()
        .Min(0);
}

void ExplosionController::Describe(Type<ExplosionController>& type) {
    type.Field<&ExplosionController::farSound>()
        .Field<&ExplosionController::nearSound>()
        .Field<&ExplosionController::distance>()
        .Min(0)
        .Field<&ExplosionController::particle>()
        .Field<&ExplosionController::hit>()
        .Field<&ExplosionController::crash>()
        .Field<&ExplosionController::surfaces>();
}
TALVORAN_COMPONENT(ExplosionController);

namespace {

std::optional<CastHit> SurfaceMet(Vec3 position, const SurfaceMarks& marks, LayerMask surfaces) {
    // With neither mark set there is no cast, and so no lift either.
    if (marks.reach <= 0 || (!marks.onLand && !marks.onWater)) return std::nullopt;
    // The ray starts `reach` above the explosion and ends as far below it. With a reach of 5 and
    // an explosion at height 12 it runs from 17 down to 7, so ground at 8 is met and ground at 6
    // is not.
    return Physics::Raycast(position + Axis::Up * marks.reach, -Axis::Up, 2 * marks.reach, surfaces);
}

void LeaveOnSurface(Vec3 position, const CastHit& surface, const SurfaceMarks& marks) {
    const bool water = surface.collider->Owner().tag == "water";
    const Ref<Object> left = water ? marks.onWater : marks.onLand;
    if (!left) return;
    const Quat turn = Euler(0, Random::Range(0.0f, 360.0f), 0);
    // The random turn is applied before the tilt, so it spins the mark about its own upright axis
    // on any slope. On water the normal is ignored and the mark lies level.
    const Quat lie = water ? Quat() : FromToRotation(Axis::Up, surface.normal);
    Instantiate(left, Vec3(position.x, surface.point.y, position.z), lie * turn)->Destroy(marks.time);
}

}  // namespace

void ExplosionController::Started() {
    cacheAudioSource = MutedBySettings(Get<AudioSource>());
    ready = true;
}

void ExplosionController::Play(Vec3 position, Impact impact) {
    if (!ready) return;
    const SurfaceMarks& marks = impact == Impact::Crash ? crash : hit;
    const std::optional<CastHit> surface = SurfaceMet(position, marks, surfaces);
    // The lift only raises. Over a surface at 10 with a lift of 2, an explosion at 11 goes off at
    // 12 and one at 15 stays there.
    const float height = surface ? std::max(position.y, surface->point.y + marks.lift) : position.y;
    Owner().SetPosition({position.x, height, position.z});
    Owner().Teleported();
    if (cacheAudioSource && !cacheAudioSource->mute) {
        const Ref<AirplaneMotion> player = AirplaneMotion::instance;
        // Measured from the place asked for, not the lifted one. Without a player the near sound
        // is used.
        const bool far = player && SqrLength(player->Owner().Position() - position) > distance * distance;
        cacheAudioSource->clip = far ? farSound : nearSound;
        cacheAudioSource->Play();
    }
    if (particle) particle->Play();
    if (surface) LeaveOnSurface(position, *surface, marks);
}

void ExplosionController::Stop() {
    if (particle && particle->IsPlaying()) particle->Stop();
}

void ExplosionPool::Describe(Type<ExplosionPool>& type) {
    type.Field<&ExplosionPool::simpleExp>().Field<&ExplosionPool::hugeExp>();
}
TALVORAN_COMPONENT(ExplosionPool);

void ExplosionPool::Created() { (void)RegisterOrDestroy(); }

void ExplosionPool::Started() {
    simplePool.Build(simpleExp, maxSimple);
    hugePool.Build(hugeExp, maxHuge);
}

void ExplosionPool::Explode(ExplosionType expType, Vec3 position, Impact impact) {
    (expType == ExplosionType::huge ? hugePool : simplePool).Play(position, impact);
}

void ExplosionPool::Rotation::Build(Ref<Object> explosion, int count) {
    for (int i = 0; i < count; ++i)
        explosions.push_back(Instantiate(explosion, Vec3(), Quat())->Get<ExplosionController>());
}

void ExplosionPool::Rotation::Play(Vec3 position, Impact impact) {
    if (explosions.empty()) return;
    // The controller may still be busy from its last turn: with three in the ring, the fourth
    // explosion takes the first one again.
    explosions[next]->Stop();
    explosions[next]->Play(position, impact);
    next = (next + 1) % explosions.Count();
}

}  // namespace talvoran
