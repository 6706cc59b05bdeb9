/*
 * Keeps the progress of a survival mission: the joined list of waves, the index of the current
 * one, and the kills and arrivals within it. The public handlers are called by the mission's
 * events, while the two routines hold the waits before a wave and before its summary.
 */
#pragma once

#include "game/missions/survival/Spawner.h"

namespace talvoran {
class ScoreWindow;
class Text;
}  // namespace talvoran
namespace talvoran::Survival {

/// Sends the waves one after another, with a summary after each, and completes the mission after the last.
class SurvivalManager : public Component {
public:
    Ref<WaveGroup> waveGroup;
    Ref<Spawner> airSpawner;
    Event<> onNewWave, onWaveCleared, onLastStand, onFinished;
    Ref<ScoreWindow> scoreWnd;
    Ref<Object> scoreObj, waveProgressObj;
    Ref<Text> currentEnemiesText, currentWaveText;

    // Valid only while the index is below `TotalWaves()`, which no longer holds once the last
    // summary has been closed.
    Wave& CurrenWave() { return waves[currentWave]; }
    int CurrentWaveIndex() const { return currentWave; }
    int TotalWaves() const { return waves.Count(); }

    void Begin() { NewWave(); }
    void NewWave();
    void NextWave();
    void Finished();
    void EnemyAdded();
    void EnemyKilled();
    void WaveCleared() { StartRoutine("WaveClearedMessage", WaveClearedMessage()); }
    void BackFromWaveMessage();

    static void Describe(Type<SurvivalManager>& type);

private:
    void Created() override;
    void Started() override;
    void UpdateEnemiesStatus();
    void UpdateWaveStats();
    Routine ExecutingNewWave();
    Routine WaveClearedMessage();

    List<Wave> waves;
    int currentWave = 0;
    // Enemies added so far in this wave, so it grows while the wave is still arriving.
    int currentEnemies = 0;
    int currentKilled = 0;
};

}  // namespace talvoran::Survival
