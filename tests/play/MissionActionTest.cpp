#include "game/enemies/DamageReceiver.h"
#include "game/flight/MoverController.h"
#include "support/Sortie.h"

namespace talvoran {

namespace {

/// The shipped missions, flown as they stand: how their scenery, spawns and surprises behave in play.
class PlayMissionAction : public Sortie {
protected:
    void TakeOff(const std::string& mission) {
        BootInto("missions/" + mission);
        RunFrames(3);
    }
    /// Puts the player there at once, heading as it was.
    static void Teleport(Vec3 position) {
        Object& body = MoverController::Instance()->Owner();
        body.SetPosition(position);
        body.Teleported();
        Aircraft().JumpToBody();
    }
    static float DegreesOffThePlayer(const Object& enemy) {
        const Vec3 flat(1, 0, 1);
        return Angle(enemy.Forward() * flat, (Aircraft().Owner().Position() - enemy.Position()) * flat);
    }
};

TEST_F(PlayMissionAction, WavesAndRaidersSpawnFacingThePlayerWhereverThePlayerIs) {
    TakeOff("IslandSiege");
    Teleport({3500, 700, -1500});  // east of the points, which the first wave would face wrongly from the scene
    ASSERT_TRUE(RunUntil([] { return Flown().targets.Count() == 3; }, 10s));
    for (const Ref<DamageReceiver>& enemy : Flown().targets) EXPECT_LT(DegreesOffThePlayer(enemy->Owner()), 8);

    Restart();
    TakeOff("LastLight");
    Teleport({-3000, 700, -6000});
    const int before = Flown().targets.Count();
    ASSERT_TRUE(RunUntil([&] { return Flown().targets.Count() > before; }, 12s));
    EXPECT_LT(DegreesOffThePlayer(Flown().targets.back()->Owner()), 3);
}

}  // namespace

}  // namespace talvoran
