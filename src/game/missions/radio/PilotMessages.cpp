/*
 * Holds a group of lines for each combat message and plays the next line of the group that a
 * message names. Calls through the PilotRadio seam reach the scene's instance by way of
 * combatRadio, while Started fills in the texts and Frame runs down the missile cooldown.
 */
#include "game/missions/radio/PilotMessages.h"

#include "engine/scene/Type.h"
#include "engine/system/Time.h"
#include "game/core/Seam.h"

namespace talvoran {

namespace {

constexpr float IncomingCooldown = 15;  ///< seconds

/// In the order of `Message`.
constexpr MessageGroup PilotMessages::*Groups[] = {&PilotMessages::incomingMissile,  &PilotMessages::planeHit,
                                                   &PilotMessages::planeHitHard,     &PilotMessages::targetDestroyed,
                                                   &PilotMessages::playerOutsideMap, &PilotMessages::missionCompleted,
                                                   &PilotMessages::missionFailed,    &PilotMessages::death};

/// Combat's lines go to the scene's radio.
struct CombatRadio final : PilotRadio {
    void PlayMessage(Message msg) override { PilotMessages::PlayMessage(msg); }
} combatRadio;
// The constant exists for its initializer, which registers the radio during static initialization.
const bool registered = Seam<PilotRadio>::Register(combatRadio);

}  // namespace

void PilotMessages::Describe(Type<PilotMessages>& type) {
    type.Field<&PilotMessages::incomingMissile>()
        .Field<&PilotMessages::planeHit>()
        .Field<&PilotMessages::planeHitHard>()
        .Field<&PilotMessages::targetDestroyed>()
        .Field<&PilotMessages::playerOutsideMap>()
        .Field<&PilotMessages::missionCompleted>()
        .Field<&PilotMessages::missionFailed>()
        .Field<&PilotMessages::death>();
}
TALVORAN_COMPONENT(PilotMessages);

void PilotMessages::Created() { (void)RegisterOrDestroy(); }

void PilotMessages::Started() {
    for (const auto group : Groups) (this->*group).CreateMessages();
}

void PilotMessages::Frame() {
    if (incomingTime > 0) incomingTime -= Time::Delta();
}

// The message's value is the index into Groups, so a new message needs its group at the same
// position there.
void PilotMessages::PlayMessage(Message msg) {
    if (!instance) return;
    if (msg == Message::INCOMING_MISSILE) {
        // Calls within the cooldown are dropped and do not extend it: after one at 0 seconds,
        // another at 10 is ignored and one at 16 plays.
        if (instance->incomingTime > 0) return;
        instance->incomingTime = IncomingCooldown;
    }
    (*instance.*Groups[static_cast<int>(msg)]).PlayNext();
}

}  // namespace talvoran
