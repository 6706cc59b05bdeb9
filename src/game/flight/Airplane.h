#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "game/content/AirplaneStats.h"

namespace talvoran {

class Cockpit;
class FlameExaustor;

/// An aircraft's model: where its weapons leave it, and the flames, trails, gear and cockpit that it can show. Its
/// statistics come from its catalogue record.
class Airplane : public Component, public AirplaneStats {
public:
    Ref<FlameExaustor> flameExaustor;
    Ref<Object> LeftTrail, RightTrail;
    List<Ref<Object>> missileLaunchPos;
    List<Ref<Object>> cannonPos;           ///< also the muzzle flashes
    Ref<Object> cockpitPref_old;           ///< a cockpit template that is loaded with the aircraft
    AssetReference _cockpitPrefReference;  ///< or one that is loaded when it is wanted
    bool animOnBoost = false;
    std::string startAnimName, endAnimName;
    Ref<Object> animObj;
    Ref<Object> landingGears;
    float landingGearMovement = 1;  ///< metres that the gear slides
    Vec3 offsetGameplayCamera;      ///< metres added to the chase camera's place

    /// Made, inactive, at the first call. Absent for an aircraft without one.
    Ref<Cockpit> GetCockpit();

    void TrailOn() { ShowTrails(true); }
    void TrailOff() { ShowTrails(false); }
    void MachineGunOff();
    void StartBoost();
    void EndBoost();
    void ResetBoost();
    void ResetEngineFlame();
    /// A model stands on its gear until whoever flies it takes the gear in.
    void ShowLandingGears(bool show);
    void ShowLandingGearsAnimated(float animTime);

    static void Describe(Type<Airplane>& type);

private:
    void Started() override;
    void Destroying() override;
    void ShowTrails(bool show);
    void Animate(const std::string& clip);

    Ref<Cockpit> _cockpit;
};

}  // namespace talvoran
