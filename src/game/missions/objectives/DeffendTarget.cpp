/*
 * Runs a protected target's life from its start to mission failure. `Started` records the full
 * life and localises the radio lines, and `Introduce` then settles the name and makes the life
 * bar. Damage goes through `ApplyDamage`, which can play a line, turn on effects, update the bar
 * or fail the mission, and then raises the life events. The bar and the effects measure `life`
 * against `startLife`, so `life` must be set before `Started` copies it.
 */
#include "game/missions/objectives/DeffendTarget.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Type.h"
#include "game/flight/AirplaneMotion.h"
#include "game/missions/MissionManager.h"
#include "game/missions/radio/AvatarPlayback.h"
#include "game/presentation/hud/HUD.h"

namespace talvoran {

namespace {

constexpr float RammingDamage = 200;

// Takes the stored line by reference, because the check relies on that message's own `played`
// flag.
void PlayOnce(AvtMessage& line) {
    if (!line.played) AvatarPlayback::Instance()->Play(line);
}

}  // namespace

void DamageParticles::Describe(Type<DamageParticles>& type) {
    type.Field<&DamageParticles::particle>().Field<&DamageParticles::percentage>();
}

void OnLifeReached::Describe(Type<OnLifeReached>& type) {
    type.Field<&OnLifeReached::amountLifeTriggered>().Field<&OnLifeReached::onReached>();
}

void DeffendTarget::Describe(Type<DeffendTarget>& type) {
    type.Field<&DeffendTarget::defendName>()
        .Field<&DeffendTarget::life>()
        .Field<&DeffendTarget::showMessage>()
        .Field<&DeffendTarget::messages>()
        .Field<&DeffendTarget::deathMessage>()
        .Field<&DeffendTarget::showParticle>()
        .Field<&DeffendTarget::destroyOnPlayerCol>()
        .Field<&DeffendTarget::useArrow>()
        .Field<&DeffendTarget::useL8nTag>()
        .Field<&DeffendTarget::ignoreL8n>()
        .Field<&DeffendTarget::ignoreLifeBar>()
        .Field<&DeffendTarget::arrow>()
        .Field<&DeffendTarget::particles>()
        .Field<&DeffendTarget::weakToMachineGun>()
        .Field<&DeffendTarget::onLifeReacheds>()
        .Operation("ApplyDamage", [](DeffendTarget& self, float damage) { self.ApplyDamage(ToInt(damage)); })
        .Operation("UpdateLifebar", &DeffendTarget::UpdateLifebar)
        .Operation("SetIgnoreLifebar", &DeffendTarget::SetIgnoreLifebar)
        .Operation("WaitAndActivateAndUpdateLifebar", &DeffendTarget::WaitAndActivateAndUpdateLifebar)
        .Operation("ActivateAndUpdateLifebar", &DeffendTarget::ActivateAndUpdateLifebar);
}
TALVORAN_COMPONENT(DeffendTarget);

void DeffendTarget::Started() {
    startLife = life;
    // An empty list would divide by zero. The division drops any remainder: a life of 100 with 4
    // messages gives bands of 25.
    if (!messages.empty()) lifeMsgAmnt = life / messages.Count();
    const auto localize = [](AvtMessage& line) {
        if (!line.tag.empty()) line.msg = MissionManager::Instance()->CurrentMission()->GetLocalizedMsg(line.tag);
    };
    for (AvtMessage& line : messages) localize(line);
    localize(deathMessage);
    StartRoutine(Introduce());
}

Routine DeffendTarget::Introduce() {
    co_await Seconds(0.2f);
    // The text replaces `defendName` itself, so a bar made later by `ActivateAndUpdateLifebar`
    // shows the localised name too.
    if (!ignoreL8n)
        defendName =
            MissionManager::Instance()->CurrentMission()->GetLocalizedMsg(useL8nTag ? defendName : "M_DEF_NAME");
    if (!ignoreLifeBar) HUD::Instance()->CreateTgtLifeBar(defendName);
}

void DeffendTarget::TriggerEntered(Collider& other) {
    if (!destroyOnPlayerCol || other.Owner().tag != "Player") return;
    // Dealing the full starting life as ordinary damage keeps the death message, the mission
    // report and the life events on their usual path.
    ApplyDamage(startLife);
    AirplaneMotion::Instance()->ApplyDamage(RammingDamage);
    Owner().SetActive(false);
}

void DeffendTarget::ApplyDamage(int damage) {
    // Makes the fall final: further hits cannot report the loss to the mission again.
    if (life <= 0) return;
    life -= damage;
    if (showMessage) ReportLifeBand();
    if (showParticle && life > 0)
        for (const DamageParticles& effect : particles)
            if (!effect.IsActive() && LifeShare() < effect.percentage) effect.Enable();
    if (life <= 0)
        Fall();
    else if (!ignoreLifeBar)
        UpdateLifebar();
    // Runs after a fatal hit too, so an entry set to 0 is raised by the fall.
    RaiseLifeEvents();
}

void DeffendTarget::ReportLifeBand() {
    // Bands count up from zero life while messages run from the highest life down, hence the
    // reversed index. With 4 messages and bands of 25, a life of 60 lies in band 2 (50 to 75) and
    // plays `messages[1]`.
    for (int band = 0; band < messages.Count(); ++band)
        if (lifeMsgAmnt * band < life && life < lifeMsgAmnt * (band + 1))
            PlayOnce(messages[messages.Count() - 1 - band]);
}

void DeffendTarget::Fall() {
    PlayOnce(deathMessage);
    Log::Info("Mission failed on Deff tgt");
    MissionManager::Instance()->DeffTargetDestr();
    if (useArrow) arrow->SetActive(false);
}

/// They leave the list first, because a listener may do more damage.
void DeffendTarget::RaiseLifeEvents() {
    // One hit can pass several thresholds: falling from 100 to 40 collects entries at 75 and 50
    // and leaves one at 25. The local copies let a nested `ApplyDamage` change `onLifeReacheds`
    // without disturbing the loop below.
    List<OnLifeReached> due;
    onLifeReacheds.RemoveIf([&](const OnLifeReached& entry) {
        const bool reached = entry.amountLifeTriggered >= static_cast<float>(life);
        if (reached) due.push_back(entry);
        return reached;
    });
    for (const OnLifeReached& entry : due) entry.onReached();
}

void DeffendTarget::UpdateLifebar() { HUD::Instance()->DefendTargetHit(LifeShare()); }

void DeffendTarget::WaitAndActivateAndUpdateLifebar() {
    CallAfter("ActivateAndUpdateLifebar", 2, [this] { ActivateAndUpdateLifebar(); });
}

void DeffendTarget::ActivateAndUpdateLifebar() {
    // Cleared first so that later hits update the bar; the update at the end shows damage taken
    // while there was none.
    ignoreLifeBar = false;
    HUD::Instance()->CreateTgtLifeBar(defendName);
    UpdateLifebar();
}

}  // namespace talvoran
