/*
 * Joins the waves of every container into one list and steps through it by index. Each new wave
 * waits out its delay, then goes to the spawner, whose objects the mission registers as targets.
 * The mission reports additions, kills and the clearing of a wave back here through events, and
 * those drive the counters and the summary. The index moves on only when the summary is closed,
 * and the step past the last wave completes the mission.
 */
#include "game/missions/survival/SurvivalManager.h"

#include "engine/scene/Type.h"
#include "engine/system/Format.h"
#include "engine/ui/canvas/Text.h"
#include "game/flight/AirplaneMotion.h"
#include "game/localization/Localization.h"
#include "game/missions/GameController.h"
#include "game/missions/MissionManager.h"
#include "game/missions/results/ScoreWindow.h"
#include "game/missions/survival/SurvivalMission.h"

namespace talvoran::Survival {

void SurvivalManager::Describe(Type<SurvivalManager>& type) {
    using Self = SurvivalManager;
    type.Field<&Self::waveGroup>()
        .Field<&Self::airSpawner>()
        .Field<&Self::onNewWave>()
        .Field<&Self::onWaveCleared>()
        .Field<&Self::onLastStand>()
        .Field<&Self::onFinished>()
        .Field<&Self::scoreWnd>()
        .Field<&Self::scoreObj>()
        .Field<&Self::waveProgressObj>()
        .Field<&Self::currentEnemiesText>()
        .Field<&Self::currentWaveText>();
}
TALVORAN_COMPONENT(SurvivalManager);

void SurvivalManager::Created() {
    // Copies the waves, in container order. Counts drawn later are kept in these copies, not in
    // the containers.
    for (const Ref<WaveContainer>& container : waveGroup->waveContainers)
        waves.insert(waves.end(), container->waves.begin(), container->waves.end());
}

// The controller starts last, so the mission begins only after this.
void SurvivalManager::Started() {
    Log::Info("Start");
    // The current mission has to be a `SurvivalMission` by the time this runs.
    SurvivalMission& mission = *MissionManager::Instance()->currentMission.As<SurvivalMission>();
    mission.onBeginMission.Subscribe(this, &SurvivalManager::Begin);
    mission.onCleared.Subscribe(this, &SurvivalManager::WaveCleared);
    mission.onEnemyAdded.Subscribe(this, &SurvivalManager::EnemyAdded);
    mission.onEnemyKilled.Subscribe(this, &SurvivalManager::EnemyKilled);
    // The way round for a new enemy: the spawner raises `onSpawned`, the mission adds the target
    // and raises `onEnemyAdded`, and that ends in `EnemyAdded` here.
    airSpawner->onSpawned.Subscribe(&mission, &SurvivalMission::AddTargetFromObject);
    UpdateEnemiesStatus();
}

void SurvivalManager::UpdateEnemiesStatus() {
    scoreObj->SetActive(true);
    currentEnemiesText->text = Format("{0}/{1}", currentKilled, currentEnemies);
}

void SurvivalManager::UpdateWaveStats() {
    waveProgressObj->SetActive(true);
    // The index counts from zero, so the first of 12 waves is shown as 01/12.
    currentWaveText->text = Format("{0:D2}/{1:D2}", currentWave + 1, TotalWaves());
}

void SurvivalManager::EnemyAdded() {
    ++currentEnemies;
    UpdateEnemiesStatus();
}

void SurvivalManager::EnemyKilled() {
    ++currentKilled;
    UpdateEnemiesStatus();
}

void SurvivalManager::NewWave() {
    Log::Info("New Wave");
    // Nothing is redrawn here. After a summary the kill count stays hidden until the first enemy
    // of the new wave is added, because `UpdateEnemiesStatus` both shows and writes it.
    currentEnemies = currentKilled = 0;
    StartRoutine("ExecutingNewWave", ExecutingNewWave());
    UpdateWaveStats();
}

Routine SurvivalManager::ExecutingNewWave() {
    co_await Seconds(CurrenWave().timeToSpawn);
    // The mission may have ended during the delay, and then the wave must not appear.
    if (GameController::Instance()->MissionEnded()) co_return;
    airSpawner->Spawn(CurrenWave());
    co_await Seconds(0.5f);
    onNewWave();
    // With 5 waves this holds at index 4. A mission with a single wave raises it for that one,
    // right after `onNewWave`.
    if (currentWave == TotalWaves() - 1) onLastStand();
}

Routine SurvivalManager::WaveClearedMessage() {
    co_await Seconds(3);
    // Closing the summary resumes the game, so it must not open over the continue offer or the end screen.
    const Ref<GameController> controller = GameController::Instance();
    while (AirplaneMotion::Instance()->life <= 0 && !controller->MissionEnded()) co_await NextFrame();
    // The loop above stops either because the player is alive or because the mission is over; only
    // the first may go on to the summary.
    if (controller->MissionEnded()) co_return;

    // Both displays are switched on again by the update methods once the next wave is under way.
    scoreObj->SetActive(false);
    waveProgressObj->SetActive(false);
    controller->SetActiveEventSystem(true);
    const std::string title = Format("{0} {1} / {2} {3}", Localization::GlobalStr("SUR_WAVE"), currentWave + 1,
                                     TotalWaves(), Localization::GlobalStr("SUR_WV_CLEARED"));
    const std::string labels =
        Localization::GlobalStr("ING_TOT_KILL") + "\n" + Localization::GlobalStr("ING_REM_ARMOUR");
    // `currentWave` still names the wave just cleared. Its counts were stored when first drawn, so
    // asking again gives the same total.
    const std::string values =
        Format("{0}\n{1}%", CurrenWave().TotalEnemies(), ToInt(AirplaneMotion::Instance()->LifePercent()));
    onWaveCleared();
    scoreWnd->Show(title, labels, values, [this] { BackFromWaveMessage(); });
}

void SurvivalManager::BackFromWaveMessage() {
    GameController::Instance()->Unpause();
    NextWave();
}

void SurvivalManager::NextWave() {
    // With 3 waves the index goes 0, 1, 2; closing the third summary makes it 3, which finishes
    // the mission instead of starting a wave.
    if (++currentWave < TotalWaves())
        NewWave();
    else
        Finished();
}

void SurvivalManager::Finished() {
    onFinished();
    GameController::Instance()->MissionCompleted();
    Log::Info("Finished");
}

}  // namespace talvoran::Survival
