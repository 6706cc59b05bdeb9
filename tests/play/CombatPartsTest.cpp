/*
 * Tries single pieces of combat in small scenes instead of whole missions. The combat tests share
 * a scene with named objects, which they move, damage or watch while the clock runs; the radio
 * tests feed lines to the one AvatarPlayback and note what goes on air. Most checks need time to
 * pass first, since locks, bombs and radio lines take effect over several frames.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/DamageReceiver.h"
#include "game/enemies/EnemyAI.h"
#include "game/enemies/air/AirplaneStates.h"
#include "game/enemies/deaths/CarrierController.h"
#include "game/enemies/deaths/DestroyWithin.h"
#include "game/enemies/paths/PathFollower.h"
#include "game/enemies/surface/TankAI.h"
#include "game/flight/AirplaneMotion.h"
#include "game/missions/GameController.h"
#include "game/missions/radio/AvatarPlayback.h"
#include "game/missions/radio/PilotMessages.h"
#include "game/missions/radio/RadioLines.h"
#include "game/weapons/MachineGun.h"
#include "game/weapons/WeaponManager.h"
#include "game/weapons/projectiles/BombController.h"
#include "game/weapons/targeting/BombAimController.h"
#include "game/weapons/targeting/EnemyLabel.h"
#include "support/Arena.h"

namespace talvoran {

namespace {

class PlayCombatParts : public Arena {
    void SetUp() override { EnterScene("test/CombatParts"); }
};

TEST_F(PlayCombatParts, TheSceneryRunsItsCourse) {
    EXPECT_TRUE(RunUntil([&] { return Shows("Turn back now"); }, 3s));
    Find<GroupMessagePlayer>().Play();
    RunFrames(10);
    EXPECT_TRUE(Shows("The range is yours"));
    Find<ChangeTarget>().ToggleTarget();
    EXPECT_EQ(Find<State_SeekTarget>().target->name, "Airliner");

    Run(6s);
    EXPECT_EQ(Jet().life, Jet().totalLife - 25) << "the long-range missile";
    EXPECT_EQ(Find<EnemyAI>("Courier").wayPoint, Named("Last").Position());
    EXPECT_EQ(Named("Airliner").ChildCount(), 0) << "it drops its load on arrival";
    EXPECT_LT(Distance(Named("Drone").Position(), Named("First").Position()), 31);

    // The blast is selective: the mined ship dies, and the courier outside it lives on.
    Find<DestroyWithin>().DestroyAllWithin();
    EXPECT_TRUE(IsDead(Enemy("Mined ship")));
    EXPECT_FALSE(IsDead(Enemy("Courier")));
}

TEST_F(PlayCombatParts, LabelsLockTheNearestAndLetGoOfTheDead) {
    EnemyLabel& labels = Find<EnemyLabel>();
    ASSERT_TRUE(RunUntil([&] { return labels.isTargetLocked; }, 3s));
    const Ref<Object> first = labels.Target();
    EXPECT_EQ(labels.visibleEnemies.front()->name, "Courier");
    EXPECT_EQ(labels.ClosestEnemy()->name, "Courier");
    // Far more damage than the target can take; a tenth of a second later the lock must have moved
    // elsewhere.
    first->Get<DamageReceiver>()->ApplyDamage(1000);
    Run(0.1s);
    EXPECT_NE(labels.Target(), first);

    EXPECT_FALSE(labels.IsEnemyOn6());
    // 400 behind the jet, 50 to the side and turned the same way, which is the place of a pursuer.
    Named("Hunter").SetPosition(Jet().Owner().PointToWorld({50, 0, -400}));
    Named("Hunter").SetRotation(Jet().Owner().Rotation());
    EXPECT_TRUE(labels.IsEnemyOn6());
}

TEST_F(PlayCombatParts, TheCarriersDeathFailsTheMissionOnce) {
    CarrierController& carrier = Find<CarrierController>();
    int endings = 0;
    GameController::Instance()->onMissionEnd.Subscribe([&] { ++endings; });
    carrier.DamageReceived(500);
    EXPECT_FLOAT_EQ(carrier.lifeSprite->size.x, 80);
    carrier.DamageReceived(500);
    EXPECT_TRUE(GameController::Instance()->MissionEnded());
    // Called by hand after the carrier's death has already ended the mission; the four seconds
    // leave room for a late second announcement, which must not come.
    GameController::Instance()->MissionFailed();
    Run(4s);
    EXPECT_EQ(endings, 1);
}

TEST_F(PlayCombatParts, ADumbBombWrecksWhatIsAtTheAimPoint) {
    SelectWeapon(WeaponManager::BombSlot);
    // Gives the sight time to work out where a bomb would fall after the weapon is selected.
    Run(0.1s);
    const Vec3 aim = BombAimController::Instance()->AimPosition();
    // The tank stands 100 away from the aim point, so the bomb need not hit it, but its blast must
    // reach.
    const auto tank = Spawn("enemies/Tank", aim + Vec3(100, 0, 0)).Get<DamageReceiver>();
    Spawn("weapons/DumbBomb", Jet().Owner().Position());
    EXPECT_TRUE(RunUntil([&] { return IsDead(tank); }, 25s));
}

TEST_F(PlayCombatParts, ASentryHoldsItsFireUntilThePlayerSpringsItsAmbush) {
    // 300 below and 1200 ahead is a distance of about 1237. The ambush stands at the same point,
    // so flying straight on brings the jet closer until it springs.
    const Vec3 ahead = Jet().Owner().PointToWorld({0, -300, 1200});
    Named("Sentry").SetPosition(ahead);
    Named("Ambush").SetPosition(ahead);
    const TankAI& sentry = Find<TankAI>("Sentry");
    Run(1s);
    EXPECT_FALSE(sentry.shoot) << "in range, but holding its fire";
    EXPECT_TRUE(RunUntil([&] { return sentry.shoot; }, 4s));
    // The jet had to come within 900 of the ambush before the sentry was allowed to fire.
    EXPECT_LT(Distance(Jet().Owner().Position(), ahead), 900);
}

TEST_F(PlayCombatParts, AModelCanBringItsOwnGunSound) {
    const auto clip = LoadAsset<AudioClip>("sound/weapons/enemy-cannon.wav");
    // The preset is put on a child of the jet, and the machine gun must pick its clip up from
    // there.
    Object::Create("Preset", Jet().Owner())->Add<PresetGunAudio>().audioGun = clip;
    RunFrames(2);
    EXPECT_EQ(Find<MachineGun>().GunAudio()->clip, clip);
}

using PlayRadio = Arena;

AvtMessage Line(const std::string& text, bool priority = false) {
    return {.msg = text, .duration = 1, .priorityMsg = priority};
}

std::string OnAir() {
    const AvatarPlayback& radio = *AvatarPlayback::Instance();
    // The message is read only while a line is being displayed.
    return radio.displaying ? radio.displayingMsg->msg : "";
}

TEST_F(PlayRadio, OneLineWaitsAndPriorityCutsIn) {
    Enter();
    AvatarPlayback& radio = *AvatarPlayback::Instance();
    // The first goes on air and the second takes the single waiting place, so the third is
    // dropped.
    for (AvtMessage line : {Line("first"), Line("second"), Line("dropped")}) radio.Play(line);
    // A line of duration 1 stays up longer than its second: it still shows after 2.1 seconds and
    // has given way by 2.4.
    Run(2.1s);
    EXPECT_TRUE(Shows("first"));
    Run(0.3s);
    EXPECT_EQ(OnAir(), "second");

    // The first urgent line cuts "second" off. The other does not cut into a line of its own rank
    // but waits for it.
    for (AvtMessage line : {Line("urgent", true), Line("also urgent", true)}) radio.Play(line);
    EXPECT_EQ(OnAir(), "urgent");
    Run(2.4s);
    EXPECT_EQ(OnAir(), "also urgent");
    Run(2.8s);
    // The line that was cut off is not taken up again.
    EXPECT_EQ(OnAir(), "");
    EXPECT_FALSE(Shows("urgent"));
}

TEST_F(PlayRadio, MissilesAreCalledOutOnceInFifteenSeconds) {
    Enter();
    List<std::string> heard;
    AvatarPlayback::Instance()->onShow.Subscribe(
        [&] { heard.push_back(AvatarPlayback::Instance()->displayingMsg->tag); });
    // The calls come at 0, 4, 8, 12 and 16 seconds. Only the first and the last are 15 seconds
    // apart, and the second callout uses the next wording.
    for (int i = 0; i < 5; ++i) {
        PilotMessages::PlayMessage(PilotMessages::Message::INCOMING_MISSILE);
        Run(4s);
    }
    EXPECT_EQ(heard, List<std::string>({"RADIO_INCOMING_1", "RADIO_INCOMING_2"}));
}

TEST_F(PlayRadio, AConversationOfShortLinesLosesNone) {
    Enter("{components: {AvatarSequenceMessage: {}}}");
    AvatarSequenceMessage& talk = Find<AvatarSequenceMessage>();
    // Only one line can wait, so handing over all four at once would lose some; the sequence must
    // pace itself. At under 2.4 seconds a line, four fit into the ten seconds.
    talk.messages = {Line("a"), Line("b"), Line("c"), Line("d")};
    std::string heard;
    AvatarPlayback::Instance()->onShow.Subscribe([&] { heard += AvatarPlayback::Instance()->displayingMsg->msg; });
    talk.Show();
    Run(10s);
    EXPECT_EQ(heard, "abcd");
}

}  // namespace

}  // namespace talvoran
