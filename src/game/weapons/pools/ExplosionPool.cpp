#include "game/weapons/pools/ExplosionPool.h"

#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Type.h"
#include "game/flight/AirplaneMotion.h"
#include "game/weapons/Sound.h"

namespace talvoran {

void ExplosionController::Describe(Type<ExplosionController>& type) {
    type.Field<&ExplosionController::farSound>()
        .Field<&ExplosionController::nearSound>()
        .Field<&ExplosionController::distance>()
        .Min(0)
        .Field<&ExplosionController::particle>()
        .Field<&ExplosionController::onLand>()
        .Field<&ExplosionController::onWater>()
        .Field<&ExplosionController::surfaceReach>()
        .Min(0)
        .Field<&ExplosionController::surfaceTime>()
        .Min(0)
        .Field<&ExplosionController::surfaces>();
}
TALVORAN_COMPONENT(ExplosionController);

void ExplosionController::Started() {
    cacheAudioSource = MutedBySettings(Get<AudioSource>());
    ready = true;
}

void ExplosionController::Play(Vec3 position) {
    if (!ready) return;
    Owner().SetPosition(position);
    Owner().Teleported();
    if (cacheAudioSource && !cacheAudioSource->mute) {
        const Ref<AirplaneMotion> player = AirplaneMotion::instance;
        const bool far = player && SqrLength(player->Owner().Position() - position) > distance * distance;
        cacheAudioSource->clip = far ? farSound : nearSound;
        cacheAudioSource->Play();
    }
    if (particle) particle->Play();
    LeaveOnSurface(position);
}

void ExplosionController::LeaveOnSurface(Vec3 position) const {
    if (surfaceReach <= 0 || (!onLand && !onWater)) return;
    const auto hit = Physics::Raycast(position + Axis::Up * surfaceReach, -Axis::Up, 2 * surfaceReach, surfaces);
    if (!hit) return;
    const Ref<Object> left = hit->collider->Owner().tag == "water" ? onWater : onLand;
    if (!left) return;
    const Vec3 place(position.x, hit->point.y, position.z);
    Instantiate(left, place, Euler(0, Random::Range(0.0f, 360.0f), 0))->Destroy(surfaceTime);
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

void ExplosionPool::Explode(ExplosionType expType, Vec3 position) {
    (expType == ExplosionType::huge ? hugePool : simplePool).Play(position);
}

void ExplosionPool::Rotation::Build(Ref<Object> explosion, int count) {
    for (int i = 0; i < count; ++i)
        explosions.push_back(Instantiate(explosion, Vec3(), Quat())->Get<ExplosionController>());
}

void ExplosionPool::Rotation::Play(Vec3 position) {
    if (explosions.empty()) return;
    explosions[next]->Stop();
    explosions[next]->Play(position);
    next = (next + 1) % explosions.Count();
}

}  // namespace talvoran
