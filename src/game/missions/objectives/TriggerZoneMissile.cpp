/*
 * Fires missiles at intervals while the player is inside the trigger. Entering sets `alarmed` and
 * starts the warning, the sound and the firing routine; leaving or losing the aircraft ends them
 * through `StandDown`. The routine also ends by itself once the player's current mission has
 * succeeded.
 */
#include "game/missions/objectives/TriggerZoneMissile.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Type.h"
#include "game/flight/AirplaneMotion.h"
#include "game/flight/MoverController.h"
#include "game/presentation/hud/HUD.h"
#include "game/profile/ContainerPlayers.h"

namespace talvoran {

void TriggerZoneMissile::Describe(Type<TriggerZoneMissile>& type) {
    type.Field<&TriggerZoneMissile::missile>()
        .Field<&TriggerZoneMissile::launchPos>()
        .Field<&TriggerZoneMissile::shootInterval>()
        .Field<&TriggerZoneMissile::warningMsg>()
        .Field<&TriggerZoneMissile::incomingMsg>()
        .Operation("Shoot", &TriggerZoneMissile::Shoot);
}
TALVORAN_COMPONENT(TriggerZoneMissile);

void TriggerZoneMissile::Created() { audioSource = Get<AudioSource>(); }

void TriggerZoneMissile::Started() {
    target = MoverController::Instance()->Owner();
    warningMsg.CreateMessages();
    incomingMsg.CreateMessages();
}

/// A destroyed aircraft vanishes without leaving the trigger.
void TriggerZoneMissile::Frame() {
    if (alarmed && AirplaneMotion::Instance()->life <= 0) StandDown();
}

void TriggerZoneMissile::TriggerEntered(Collider& other) {
    // `alarmed` keeps a second entry from starting another firing routine beside the first.
    if (alarmed || other.Owner().tag != "Player") return;
    alarmed = true;
    warningMsg.PlayNext();
    HUD::Instance()->ConstantWarning();
    audioSource->Play();
    StartRoutine("KeepShooting", KeepShooting());
}

void TriggerZoneMissile::TriggerExited(Collider& other) {
    if (alarmed && other.Owner().tag == "Player") StandDown();
}

void TriggerZoneMissile::StandDown() {
    alarmed = false;
    StopRoutine("KeepShooting");
    HUD::Instance()->StopConstantWarning();
    audioSource->Stop();
}

Routine TriggerZoneMissile::KeepShooting() {
    const Ref<Player> player = ContainerPlayers::CurrentSelected();
    Log::Info("player.Id {}", player->id);
    while (!player->CurrentMission()->success) {
        // Waiting comes first, so a player who leaves within the first interval draws no missile.
        co_await Seconds(shootInterval);
        incomingMsg.PlayNext();
        Shoot();
    }
    // `alarmed` stays set here, so leaving the zone later still reaches `StandDown`, which takes
    // down the HUD warning.
    audioSource->Stop();
}

void TriggerZoneMissile::Shoot() {
    // Only x is random: a `launchPos` of (30, 10, 200) puts the missile between -30 and 30 in x,
    // and always 10 in y and 200 in z from the target. The offset is not turned with the aircraft,
    // though the missile takes its rotation.
    const Vec3 offset{Random::Range(-launchPos.x, launchPos.x), launchPos.y, launchPos.z};
    Instantiate(missile, target->Position() + offset, target->Rotation());
}

}  // namespace talvoran
