/*
 * Holds groups of enemies inactive and releases them on a count, on a trigger zone or after a
 * delay. The derived classes decide when; the shared base hides and counts the enemies, and its
 * `Activate` wakes them and plays the message and music. `HoldAndCount` has to run before
 * `Activate`, or it would hide the enemies again.
 */
#include "game/missions/objectives/EnemyGroups.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Type.h"
#include "game/enemies/EnemyAI.h"
#include "game/missions/MissionManager.h"
#include "game/missions/radio/AvatarPlayback.h"
#include "game/presentation/music/MusicController.h"

namespace talvoran {

void PrecashedContainer::Describe(Type<PrecashedContainer>& type) {
    type.Field<&PrecashedContainer::objects>()
        .Field<&PrecashedContainer::msg>()
        .Field<&PrecashedContainer::chanceMusic>()
        .Field<&PrecashedContainer::music>()
        .Field<&PrecashedContainer::onActivate>()
        .Operation("Activate", &PrecashedContainer::Activate);
}

// Counting happens here and not in `Activate`, so repeated activations do not add the same enemies
// to the mission twice.
void PrecashedContainer::HoldAndCount() {
    for (const Ref<Object>& object : objects) {
        object->SetActive(false);
        MissionManager::Instance()->EnemyInstatiated();
    }
}

void PrecashedContainer::LocalizeMessage() {
    if (!msg.tag.empty()) msg.msg = MissionManager::Instance()->CurrentMission()->GetLocalizedMsg(msg.tag);
}

void PrecashedContainer::Activate() {
    onActivate();
    for (const Ref<Object>& object : objects) {
        if (!object) continue;  // shot down since an earlier activation
        object->SetActive(true);
        // Objects without an `EnemyAI` are only made active. The others are also told to resume,
        // after their object is active again.
        if (const Ref<EnemyAI> enemy = object->Get<EnemyAI>()) enemy->Reactivate();
    }
    // The tag decides whether anything is played: a message with text but no tag stays silent.
    if (!msg.tag.empty()) AvatarPlayback::Instance()->Play(msg);
    if (chanceMusic && music) MusicController::Instance()->FadeTo(music);
}

void CounterPrecashedContainer::Describe(Type<CounterPrecashedContainer>& type) {
    // Ahead of the enemies: one that is held back after its start has lost its routines and its path, or flies unseen.
    type.Base<PrecashedContainer>()
        .Order(-1)
        .Field<&CounterPrecashedContainer::repeat>()
        .Field<&CounterPrecashedContainer::triggerCount>()
        .Field<&CounterPrecashedContainer::currentCount>()
        .Operation("CountTrigger", &CounterPrecashedContainer::CountTrigger);
}
TALVORAN_COMPONENT(CounterPrecashedContainer);

void CounterPrecashedContainer::Started() {
    HoldAndCount();
    LocalizeMessage();
}

void CounterPrecashedContainer::CountTrigger() {
    ++currentCount;
    // Equality makes the release happen once. With a threshold of 3, the third count activates and
    // the fourth does nothing; with `repeat`, the fourth and fifth activate again. `currentCount`
    // is not reset here, so a preset value shortens the wait.
    if (currentCount == triggerCount || (repeat && currentCount > triggerCount)) Activate();
}

void TriggerZonePrecashedContainer::Describe(Type<TriggerZonePrecashedContainer>& type) {
    type.Base<CounterPrecashedContainer>()
        .Field<&TriggerZonePrecashedContainer::filterByTag>()
        .Field<&TriggerZonePrecashedContainer::executeOnEnterTrigger>()
        .Field<&TriggerZonePrecashedContainer::executeOnExitTrigger>()
        .Field<&TriggerZonePrecashedContainer::filterTag>();
}
TALVORAN_COMPONENT(TriggerZonePrecashedContainer);

bool TriggerZonePrecashedContainer::Accepts(const Collider& other) const {
    return !filterByTag || other.Owner().tag == filterTag;
}

void TriggerZonePrecashedContainer::TriggerEntered(Collider& other) {
    // With both the enter and the exit option on, one pass through the zone counts twice, so a
    // threshold of 10 is reached after five passes.
    if (executeOnEnterTrigger && Accepts(other)) CountTrigger();
}

void TriggerZonePrecashedContainer::TriggerExited(Collider& other) {
    if (executeOnExitTrigger && Accepts(other)) CountTrigger();
}

void TimedPrecashedContainer::Describe(Type<TimedPrecashedContainer>& type) {
    type.Base<PrecashedContainer>()
        .Field<&TimedPrecashedContainer::waitForTimer>()
        .Field<&TimedPrecashedContainer::timeToSpwan>();
}
TALVORAN_COMPONENT(TimedPrecashedContainer);

void TimedPrecashedContainer::Created() {
    HoldAndCount();
    // Without the timer the group stays held until something else calls `Activate`.
    if (waitForTimer) StartRoutine("WaitAndActivate", WaitAndActivate());
}

Routine TimedPrecashedContainer::WaitAndActivate() {
    co_await Seconds(timeToSpwan);
    Activate();
}

}  // namespace talvoran
