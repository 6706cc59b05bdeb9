/*
 * Connects combat to the mission in the scene: it answers questions about difficulty, aircraft and
 * state, and passes on deaths, kills and damage. It holds no state and looks the controller or
 * manager up on each call. Reports of kills, scores and failures need a `GameController` in the
 * scene, and `TargetDestroyed` needs a current mission.
 */
#include "game/core/Seam.h"
#include "game/enemies/DamageReceiver.h"
#include "game/flight/MissionInFlight.h"
#include "game/missions/GameController.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"
#include "game/missions/landing/LandingManager.h"
#include "game/missions/objectives/DeffendTarget.h"
#include "game/missions/tutorial/TutorialProgress.h"
#include "game/profile/ContainerPlayers.h"

namespace talvoran {

namespace {

/// Combat's questions and reports go to the scene's mission controller and current mission.
struct MissionForCombat final : MissionInFlight {
    Difficult Difficulty() override {
        const Ref<MissionManager> manager = MissionManager::Instance();
        // Without a manager or a current mission, combat runs at the easiest level.
        return manager && manager->currentMission ? manager->currentMission->difficult : Difficult::EASY;
    }
    bool IsLandingScene() override { return LandingManager::IsLandingScene(); }
    bool IsPlayerFirstTime() override { return TutorialProgress::IsPlayerFirstTime(); }
    bool CheckAirplanePassRequisites(const AirplaneMetadata& airplane) override {
        const Ref<Mission> mission = ContainerPlayers::CurrentSelected()->SelectedMission().As<Mission>();
        // With no mission selected, every aircraft passes.
        return !mission || mission->CheckAirplanePassRequisites(airplane);
    }
    // A scene without a controller counts as not ended.
    bool MissionEnded() override { return GameController::Instance() && GameController::Instance()->MissionEnded(); }

    void Dead() override {
        if (const Ref<GameController> controller = GameController::Instance()) controller->Dead();
    }
    void TargetDestroyed(DamageReceiver& target) override {
        MissionManager::Instance()->currentMission->TargetDestroyed(target);
    }
    void EnemyKilled() override { GameController::Instance()->EnemyKilled(); }
    void ScoreEnemy(const EnemyAI& enemy) override { GameController::Instance()->ScoreEnemy(enemy); }
    void MissionFailed() override { GameController::Instance()->MissionFailed(); }
    // The result tells whether the object is a defended target, not how much damage it took.
    bool DamageDefendTarget(Object& object, int damage) override {
        const Ref<DeffendTarget> defended = object.Get<DeffendTarget>();
        if (defended) defended->ApplyDamage(damage);
        return bool(defended);
    }
    void MachineGunHitDefendTarget(Object& object, int damage) override {
        // Gunfire harms only targets marked as weak to it; other objects are ignored without
        // notice.
        if (const Ref<DeffendTarget> defended = object.Get<DeffendTarget>(); defended && defended->weakToMachineGun)
            defended->ApplyDamage(damage);
    }
} missionForCombat;
// Initializing this constant performs the registration. It stands after `missionForCombat` so that
// the object is constructed first.
const bool registered = Seam<MissionInFlight>::Register(missionForCombat);

}  // namespace

}  // namespace talvoran
