/*
 * Warns a player who leaves the mission's field and fails the mission if they do not return in
 * time. Leaving starts the HUD warning, the alarm sound and the `Alert` routine; coming back stops
 * all three. `isOut` pairs the two, so repeated exits or entries have no effect.
 */
#include "game/missions/objectives/MissionArea.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Type.h"
#include "game/localization/Localization.h"
#include "game/missions/GameController.h"
#include "game/missions/radio/AvatarPlayback.h"
#include "game/presentation/hud/HUD.h"

namespace talvoran {

void MissionArea::Describe(Type<MissionArea>& type) {
    type.Field<&MissionArea::alerts>()
        .Field<&MissionArea::missionAborted>()
        .Field<&MissionArea::timeToAlert>()
        .Field<&MissionArea::isOut>();
}
TALVORAN_COMPONENT(MissionArea);

void MissionArea::Created() { audioSource = Get<AudioSource>(); }

void MissionArea::Started() {
    const auto localize = [](AvtMessage& line) {
        if (!line.tag.empty()) line.msg = Localization::GlobalStr(line.tag);
    };
    localize(missionAborted);
    for (AvtMessage& alert : alerts) localize(alert);
}

void MissionArea::TriggerExited(Collider& other) {
    if (isOut || other.Owner().tag != "Player") return;
    isOut = true;
    HUD::Instance()->ConstantWarning();
    audioSource->Play();
    // Started by name so that `TriggerEntered` can stop it. Leaving again starts a new routine,
    // from the first alert.
    StartRoutine("Alert", Alert());
}

void MissionArea::TriggerEntered(Collider& other) {
    if (!isOut || other.Owner().tag != "Player") return;
    isOut = false;
    audioSource->Stop();
    HUD::Instance()->StopConstantWarning();
    StopRoutine("Alert");
}

Routine MissionArea::Alert() {
    Log::Info("Started alert");
    // The wait follows each alert, the last included: 3 alerts with 10 seconds play at 0, 10 and
    // 20, and the mission fails at 30. With no alerts it fails at once.
    for (int i = 0; i < alerts.Count(); ++i) {
        AvatarPlayback::Instance()->Play(alerts[i]);
        co_await Seconds(static_cast<float>(timeToAlert));
    }
    AvatarPlayback::Instance()->PriorityPlay(missionAborted);
    audioSource->Stop();
    GameController::Instance()->MissionFailed();
}

}  // namespace talvoran
