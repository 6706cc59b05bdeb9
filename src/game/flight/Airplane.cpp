/*
 * Switches the visible parts of an aircraft model on and off for the code that flies it. Started
 * puts trails and muzzle flashes out, and boost calls drive the engine flame together with an
 * optional animation. The cockpit is made on demand and then kept, and its lifetime is tied to the
 * aircraft's. The file also registers the service that writes catalogue statistics into a model's
 * copy.
 */
#include "game/flight/Airplane.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Type.h"
#include "game/app/parts/MoveFromTo.h"
#include "game/content/AirplaneMetadata.h"
#include "game/content/LodablesWithAutomaticUnload.h"
#include "game/core/Seam.h"
#include "game/flight/Cockpit.h"
#include "game/flight/FlameExaustor.h"

namespace talvoran {

void Airplane::Describe(Type<Airplane>& type) {
    DescribeStats(type);
    type.Field<&Airplane::flameExaustor>()
        .Field<&Airplane::LeftTrail>()
        .Field<&Airplane::RightTrail>()
        .Field<&Airplane::missileLaunchPos>()
        .Field<&Airplane::cannonPos>()
        .Field<&Airplane::cockpitPref_old>()
        .Field<&Airplane::_cockpitPrefReference>()
        .Field<&Airplane::animOnBoost>()
        .Field<&Airplane::startAnimName>()
        .Field<&Airplane::endAnimName>()
        .Field<&Airplane::animObj>()
        .Field<&Airplane::landingGears>()
        .Field<&Airplane::landingGearMovement>()
        .Min(0)
        .Field<&Airplane::offsetGameplayCamera>()
        .Operation("TrailOn", &Airplane::TrailOn)
        .Operation("TrailOff", &Airplane::TrailOff)
        .Operation("StartBoost", &Airplane::StartBoost)
        .Operation("EndBoost", &Airplane::EndBoost)
        .Operation("ResetBoost", &Airplane::ResetBoost)
        .Operation("ShowLandingGears", &Airplane::ShowLandingGears)
        .Operation("ShowLandingGearsAnimated", &Airplane::ShowLandingGearsAnimated);
}
TALVORAN_COMPONENT(Airplane);

namespace {

struct Models final : AirplaneModels {
    Ref<Airplane> GiveStats(Object& copy, const AirplaneStats& stats) override {
        const Ref<Airplane> airplane = copy.Get<Airplane>();
        // The cast limits the assignment to the statistics, so the copy keeps its own references
        // to flames, trails and gear.
        static_cast<AirplaneStats&>(*airplane) = stats;
        return airplane;
    }
} models;
// Initialised after models, which stands above it, so the registered object already exists.
const bool registered = Seam<AirplaneModels>::Register(models);

}  // namespace

void Airplane::Started() {
    TrailOff();
    MachineGunOff();
}

void Airplane::Destroying() {
    // A cockpit in use is no child of its aircraft.
    if (_cockpit) _cockpit->Owner().Destroy();
}

Ref<Cockpit> Airplane::GetCockpit() {
    // Only a made cockpit is remembered; an aircraft without one goes through the choice below at
    // each call.
    if (_cockpit) return _cockpit;
    Ref<Object> made;
    // A template loaded with the aircraft takes precedence over the reference that is loaded on
    // demand.
    if (cockpitPref_old)
        made = Instantiate(cockpitPref_old, Owner());
    else if (_cockpitPrefReference.IsSet())
        made = LodablesWithAutomaticUnload::InstantiateWithAutomaticUnload(_cockpitPrefReference, Owner(), false);
    if (!made) return {};
    // Whoever asked for the cockpit has to activate it.
    made->SetActive(false);
    return _cockpit = made->Get<Cockpit>();
}

void Airplane::ShowTrails(bool show) {
    LeftTrail->SetActive(show);
    RightTrail->SetActive(show);
}

void Airplane::MachineGunOff() {
    // The cannon positions double as the flashes, so they are hidden between bursts and serve as
    // places only.
    for (const Ref<Object>& muzzle : cannonPos) muzzle->SetActive(false);
}

void Airplane::StartBoost() {
    flameExaustor->StartEngine();
    Animate(startAnimName);
}

void Airplane::EndBoost() {
    flameExaustor->StopEngine();
    Animate(endAnimName);
}

void Airplane::Animate(const std::string& clip) {
    // animObj and its Animator are needed only when animOnBoost is set.
    if (animOnBoost) animObj->Get<Animator>()->CrossFade(clip, 1);
}

void Airplane::ResetBoost() { flameExaustor->ResetEngine(); }

void Airplane::ResetEngineFlame() { flameExaustor->ResetEngineFlame(); }

void Airplane::ShowLandingGears(bool show) {
    if (landingGears) landingGears->SetActive(show);
}

void Airplane::ShowLandingGearsAnimated(float animTime) {
    if (!landingGears) return;
    landingGears->SetActive(true);
    // The gear takes the aircraft's present layer, so that both are drawn alike even if the
    // aircraft's has changed.
    landingGears->layer = Owner().layer;
    // The present place counts as the lowered one, so the gear must be at rest when this is
    // called. The slide starts landingGearMovement metres above it and ends there.
    const Vec3 down = landingGears->LocalPosition();
    MoveFromTo::Move(*landingGears, down + Owner().Up() * landingGearMovement, down, animTime, true,
                     Easing::QuadraticEaseOut);
}

}  // namespace talvoran
