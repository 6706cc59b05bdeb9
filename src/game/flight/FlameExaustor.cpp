/*
 * Grows an aircraft's flames in and out through their animators. The burning flag outlives a
 * hiding of the model and tells Enabled whether to relight them.
 */
#include "game/flight/FlameExaustor.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Type.h"
#include "game/core/Seam.h"
#include "game/flight/FlightDisplay.h"

namespace talvoran {

void FlameExaustor::Describe(Type<FlameExaustor>& type) {
    type.Field<&FlameExaustor::flames>()
        .Operation("StartEngine", &FlameExaustor::StartEngine)
        .Operation("StopEngine", &FlameExaustor::StopEngine)
        .Operation("ResetEngine", &FlameExaustor::ResetEngine);
}
TALVORAN_COMPONENT(FlameExaustor);

void FlameExaustor::Enabled() {
    // Also after each blink of the model, which ends the flames' clips and the stopping routine.
    if (burning)
        CallAfter("Relight", 0, [this] { StartEngine(); });
    else
        ResetEngine();
}

void FlameExaustor::StartEngine() {
    // A stop still under way would end in ResetEngine and put out the new flames.
    StopRoutine("Stopping");
    burning = true;
    for (const Ref<Object>& flame : flames) {
        flame->SetActive(true);
        Animator& animator = *flame->Get<Animator>();
        animator.CrossFade("growOut");
        animator.Queue("idle");
    }
}

void FlameExaustor::StopEngine() {
    CancelCalls("Relight");
    // Cleared before the clip has finished, so a model that is hidden and shown during the fade
    // comes back without flames.
    burning = false;
    // Stopping reads the first flame, so it must not start on an empty list.
    if (!flames.empty()) StartRoutine("Stopping", Stopping());
}

Routine FlameExaustor::Stopping() {
    for (const Ref<Object>& flame : flames) flame->Get<Animator>()->CrossFade("growIn");
    // The first flame's clip sets the wait for all of them.
    co_await Seconds(flames.front()->Get<Animator>()->Length("growIn"));
    ResetEngine();
}

void FlameExaustor::ResetEngine() {
    CancelCalls("Relight");
    burning = false;
    for (const Ref<Object>& flame : flames) {
        flame->Get<Animator>()->Stop();
        flame->SetActive(false);
    }
}

void FlameExaustor::ResetEngineFlame() { Seam<FlightDisplay>::Get().RestartFlipbooks(Owner()); }

}  // namespace talvoran
