/*
 * Carries a mission from its start to its outcome. After an optional delay, `Setup` enrols the
 * enemies that the scene already holds, and a routine then spawns the groups' enemies one by one.
 * Both ways lead through `AddEnemies`, which counts each object and lists the mission targets
 * among them. Reported losses lower what is left until `ForcePass` plays the message and completes
 * the mission, unless `waitForEventToEnd` leaves the ending to something else.
 */
#include "engine/system/Format.h"
#include "game/enemies/DamageReceiver.h"
#include "game/missions/GameController.h"
#include "game/missions/Mission.h"
#include "game/missions/objectives/EnemyContainer.h"
#include "game/missions/radio/AvatarPlayback.h"

// A mission in its scene: counting its enemies, and the checks that win it.
namespace talvoran {

void Mission::StartMission() {
    // Zero or less sets up within this call, without waiting for a frame.
    if (timeToStart > 0)
        StartRoutine("WaitToStart", WaitToStart());
    else
        Setup();
}

Routine Mission::WaitToStart() {
    co_await Seconds(timeToStart);
    Setup();
}

void Mission::Setup() {
    AddEnemies(Object::FindAllWithTag("Enemy"));
    StartRoutine("InstantiateEnemies", InstantiateEnemies());
}

void Mission::AddEnemies(const List<Ref<Object>>& objects) {
    for (const Ref<Object>& object : objects) {
        EnemyInstatiated();
        const Ref<DamageReceiver> receiver = object->Get<DamageReceiver>();
        // Each object is counted, but only a mission target is listed, and only once, because
        // `TargetDestroyed` wins when this list is empty.
        if (receiver && receiver->isMissionTarget && !targets.Contains(receiver)) targets.push_back(receiver);
    }
}

Routine Mission::InstantiateEnemies() {
    for (const Ref<EnemyContainer>& group : enemies) {
        // A group that is not ready when its turn comes is skipped for good; nothing comes back to
        // it.
        if (!group->IsReady()) continue;
        for (int i = 0; i < group->templates.Count(); ++i) {
            // The wait precedes each spawn and runs on across groups: with an interval of 2, ready
            // groups of 3 and 1 templates spawn at about 2, 4, 6 and 8 seconds.
            co_await Seconds(spawnInterval);
            AddEnemies({group->Spawn()});
        }
    }
}

void Mission::EnemyKilled() {
    ++enemiesKilled;
    if (!waitForEventToEnd && enemiesKilled >= totalEnemies) ForcePass();
}

// Adds to the same tally as `EnemyKilled`, but wins by the last listed target and not by the
// total.
void Mission::TargetDestroyed(DamageReceiver& tgt) {
    ++enemiesKilled;
    targets.Remove(tgt);
    if (!waitForEventToEnd && targets.empty()) ForcePass();
}

std::string Mission::KillsBalance() const { return Format("{0}/{1}", enemiesKilled, totalEnemies); }

std::string Mission::KillsBalanceSpaced() const { return Format("{0} / {1}", enemiesKilled, totalEnemies); }

void Mission::SuccessMessage() {
    if (msgOnEnd) AvatarPlayback::Instance()->Play(successMessage);
}

void Mission::FailedMessage() {
    if (msgOnFailed) AvatarPlayback::Instance()->Play(failedMessage);
}

void Mission::TimeOut() { GameController::Instance()->MissionInstantFailed(); }

void Mission::DestroyEnemies() {
    // Stopped first, so that no further enemy is spawned after the sweep.
    StopRoutine("InstantiateEnemies");
    for (const Ref<DamageReceiver>& target : targets)
        if (target) target->Owner().Destroy();
}

void Mission::ForcePass() {
    SuccessMessage();
    GameController::Instance()->MissionCompleted();
}

void Mission::PassDestroingEnemies() {
    SuccessMessage();
    List<Ref<DamageReceiver>> doomed;
    if (const Ref<Object> holder = Object::Find("Enemies"))
        doomed = holder->GetAllInChildren<DamageReceiver>(Include::Inactive);
    else
        for (const Ref<Object>& enemy : Object::FindAllWithTag("Enemy")) doomed.push_back(enemy->Get<DamageReceiver>());
    // Runs over a list of its own, so that losses which take entries out of `targets` cannot
    // disturb the loop. Damage equal to the points left uses up exactly what each one has.
    for (const Ref<DamageReceiver>& receiver : doomed)
        if (receiver) receiver->ApplyDamage(receiver->hitPointsLeft);
    GameController::Instance()->MissionCompleted();
}

}  // namespace talvoran
