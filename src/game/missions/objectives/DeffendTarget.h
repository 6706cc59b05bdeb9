#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/missions/radio/AvtMessage.h"

namespace talvoran {

/// A damage effect that comes on below a share of the full life.
struct DamageParticles {
    Ref<Object> particle;
    float percentage = 0;  ///< 0..1

    bool IsActive() const { return particle && particle->IsActive(); }
    void Enable() const { particle->SetActive(true); }

    static void Describe(Type<DamageParticles>& type);
};

/// An event that is raised once, when the life first falls to a value.
struct OnLifeReached {
    float amountLifeTriggered = 0;
    Event<> onReached;

    static void Describe(Type<OnLifeReached>& type);
};

/// A friend that the player must protect. The mission fails with it.
class DeffendTarget : public Component {
public:
    std::string defendName;
    int life = 0;
    bool showMessage = false;
    List<AvtMessage> messages;  ///< one for each equal band of its life, the highest first
    AvtMessage deathMessage;
    bool showParticle = false;
    bool destroyOnPlayerCol = false;
    bool useArrow = false;
    bool useL8nTag = false;  ///< `defendName` is a key of the mission's texts; otherwise "M_DEF_NAME" is
    bool ignoreL8n = false;  ///< `defendName` is shown as it stands
    bool ignoreLifeBar = false;
    Ref<Object> arrow;
    List<DamageParticles> particles;
    bool weakToMachineGun = false;
    List<OnLifeReached> onLifeReacheds;

    bool WeakToMachineGun() const { return weakToMachineGun; }
    void ApplyDamage(int damage);
    void UpdateLifebar();
    void SetIgnoreLifebar(bool ignore) { ignoreLifeBar = ignore; }
    void WaitAndActivateAndUpdateLifebar();
    void ActivateAndUpdateLifebar();

    static void Describe(Type<DeffendTarget>& type);

private:
    void Started() override;
    void TriggerEntered(Collider& other) override;
    Routine Introduce();
    float LifeShare() const { return static_cast<float>(life) / static_cast<float>(startLife); }
    void ReportLifeBand();
    void Fall();
    void RaiseLifeEvents();

    int startLife = 0;
    int lifeMsgAmnt = 0;  ///< the size of one band
};

}  // namespace talvoran
