/*
 * Steers one smoke trail through references to its object and particle system, so copies of the
 * value handle the same trail.
 */
#include "game/weapons/pools/MissileTrail.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/Trail.h"

namespace talvoran {

MissileTrail::MissileTrail(Ref<Object> go, Ref<Object> parent) : particle(go->Get<ParticleSystem>()), transf(go) {
    if (particle) particle->Stop();
    go->SetParent(parent);
}

void MissileTrail::SetParent(Ref<Object> parent, Vec3 adjust) {
    transf->SetParent(parent);
    transf->SetLocalPosition(adjust);
    transf->SetLocalRotation({});
    transf->Teleported();
    if (const auto ribbon = transf->Get<Trail>()) ribbon->Clear();
}

void MissileTrail::Play() {
    if (particle) particle->Play();
}

void MissileTrail::LeaveBehind(const Object& projectile, Ref<Object> keeper) {
    // The trail may have been lent on to a later projectile, from which the earlier one must not
    // take it.
    if (!transf || transf->Parent().Get() != &projectile) return;
    if (particle) particle->Stop();
    transf->SetParent(keeper);
}

}  // namespace talvoran
