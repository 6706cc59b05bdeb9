/*
 * Runs the clock of a mission that is won when time runs out. `Started` shows or hides the
 * display, picks the duration and starts the routine, which ticks once a second and then reports
 * success and completes the mission.
 */
#include "game/missions/objectives/TimerManager.h"

#include "engine/scene/Type.h"
#include "engine/system/Format.h"
#include "engine/ui/canvas/Text.h"
#include "game/missions/GameController.h"
#include "game/missions/MissionManager.h"
#include "game/services/remote/RemoteConfigManager.h"

namespace talvoran {

void TimerManager::Describe(Type<TimerManager>& type) {
    type.Field<&TimerManager::_timerUI>().Field<&TimerManager::_timerCountText>();
}
TALVORAN_COMPONENT(TimerManager);

void TimerManager::Started() {
    const Ref<Mission> mission = MissionManager::Instance() ? MissionManager::Instance()->CurrentMission() : nullptr;
    _timerUI->SetActive(mission && mission->HasTimeToWin && mission->TimeInSecondsToWin > 0);
    if (!mission || !mission->HasTimeToWin) return;
    _timer = mission->TimeInSecondsToWin;
    // A mission that names a remote setting takes its duration from there, with its own value
    // passed as the default.
    if (!mission->RemoteConfigTimeToWin.empty())
        _timer = RemoteConfigManager::GetInt(mission->RemoteConfigTimeToWin, _timer);
    StartRoutine(UpdateTimerRoutine());
}

void TimerManager::UpdateTextUI() { _timerCountText->text = Format("{0:D2}:{1:D2}", _timer / 60, _timer % 60); }

Routine TimerManager::UpdateTimerRoutine() {
    UpdateTextUI();
    do {
        co_await Seconds(1);
        // Keeps the clock from going below zero: 5 becomes 4, 1 becomes 0, and 0 stays 0. A
        // duration of 0 therefore still ends after one tick.
        _timer = std::max(_timer, 1) - 1;
        UpdateTextUI();
    } while (_timer > 0);
    MissionManager::Instance()->SuccessMessage();
    GameController::Instance()->MissionCompleted();
}

}  // namespace talvoran
