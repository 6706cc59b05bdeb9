/*
 * Two routines take turns, so one of them runs at a time. `CheckClose` polls once a second until
 * the player is within `distance`, wakes the group and its enemies, and starts `CheckFar`, which
 * polls until the player has left, puts the group to sleep and starts `CheckClose` again.
 */
#include "game/enemies/ProximityActivation.h"

#include "engine/scene/Type.h"
#include "game/enemies/EnemyAI.h"

namespace talvoran {

void ProximityActivation::Describe(Type<ProximityActivation>& type) {
    type.Field<&ProximityActivation::distance>()
        .Min(0)
        .Field<&ProximityActivation::objectGroup>()
        .Field<&ProximityActivation::enemies>()
        .Field<&ProximityActivation::deactvateOnStart>();
}
TALVORAN_COMPONENT(ProximityActivation);

void ProximityActivation::Started() {
    target = Object::FindWithTag("Player");
    if (deactvateOnStart) StartRoutine("Disable", Disable());
    StartRoutine(CheckClose());
}

// Without a target the player counts as far away.
bool ProximityActivation::IsPlayerNear() const {
    return target && Distance(Owner().Position(), target->Position()) <= distance;
}

// The group's enemies get a moment to start first.
Routine ProximityActivation::Disable() {
    co_await Seconds(0.5f);
    objectGroup->SetActive(false);
}

Routine ProximityActivation::CheckClose() {
    while (!IsPlayerNear()) co_await Seconds(1);
    // A player near at the start gets here before the half second is up, and the pending `Disable`
    // would then switch the group off again.
    StopRoutine("Disable");
    objectGroup->SetActive(true);
    for (const Ref<EnemyAI>& enemy : enemies)
        if (enemy) enemy->Reactivate();
    StartRoutine(CheckFar());
}

Routine ProximityActivation::CheckFar() {
    while (IsPlayerNear()) co_await Seconds(1);
    objectGroup->SetActive(false);
    StartRoutine(CheckClose());
}

}  // namespace talvoran
