/*
 * Tracks the missiles reported to it and warns of them on the display and by sound. Two routines
 * share the state: `Watch` prunes `targetingPlayer`, sets `alertTimeInterval` from the nearest
 * missile and switches the message, while `Beep` plays the sound and waits for that interval.
 * `Watch` also ends the warning with the mission.
 */
#include "game/weapons/targeting/MissileDetection.h"

#include <algorithm>

#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Type.h"
#include "game/core/Seam.h"
#include "game/flight/FlightDisplay.h"
#include "game/flight/MissionInFlight.h"
#include "game/flight/MoverController.h"

namespace talvoran {

namespace {

// Seconds.
constexpr float TestInterval = 0.05f;
constexpr float QuietInterval = 0.5f;

}  // namespace

void MissileDetection::Describe(Type<MissileDetection>& type) {
    type.Field<&MissileDetection::maximumDistance>()
        .Min(0)
        .Field<&MissileDetection::minimumInterval>()
        .Min(0)
        .Field<&MissileDetection::maximumInterval>()
        .Min(0)
        .Field<&MissileDetection::audioSound>();
}
TALVORAN_COMPONENT(MissileDetection);

void MissileDetection::Started() {
    StartRoutine(Watch());
    StartRoutine(Beep());
}

void MissileDetection::ShowWarning(bool shown) {
    // `Watch` calls this in every round, so the display is told only of changes.
    if (shown == showingMsg) return;
    showingMsg = shown;
    if (shown)
        Seam<FlightDisplay>::Get().ShowMissileWarning();
    else
        Seam<FlightDisplay>::Get().HideMissileWarning();
}

Routine MissileDetection::Watch() {
    while (!Seam<MissionInFlight>::Get().MissionEnded()) {
        // Missiles that were destroyed or switched off without `RemoveMissile` are dropped before
        // their positions are read.
        targetingPlayer.RemoveIf([](const Ref<Object>& missile) { return !missile || !missile->IsActive(); });
        float lowerDistance = std::numeric_limits<float>::max();
        for (const Ref<Object>& missile : targetingPlayer)
            lowerDistance =
                std::min(lowerDistance, Distance(missile->Position(), MoverController::Instance()->Owner().Position()));
        // With intervals of 0.1 and 1.1 and a maximum distance of 1000, a missile at 500 gives 0.6
        // seconds.
        if (!targetingPlayer.empty())
            alertTimeInterval = Lerp(minimumInterval, maximumInterval, lowerDistance / maximumDistance);
        ShowWarning(!targetingPlayer.empty());
        co_await Seconds(TestInterval);
    }
    ShowWarning(false);
    Owner().SetActive(false);
}

Routine MissileDetection::Beep() {
    while (true) {
        if (targetingPlayer.empty())
            alertTimeInterval = QuietInterval;
        else
            audioSound->Play();
        // A new interval counts only from the next wait, so the first beep after a quiet spell can
        // come up to half a second late.
        co_await Seconds(alertTimeInterval);
    }
}

}  // namespace talvoran
