#pragma once

#include <string>

namespace talvoran {

/// What combat shows on the display in flight and does to the cameras. The presentation implements it (see `Seam`);
/// each call goes to the scene's HUD or chase cameras, and is an error where the scene has none, unless it says so.
class FlightDisplay {
public:
    /// The cameras widen their view with the boost: 0 is none, 1 is full.
    virtual void SetAirplaneCamsFOV(float progress) = 0;
    virtual void SetCurrentCamFov(float progress) = 0;
    virtual void ResetCurrentCamFov() = 0;

    /// Nothing without a HUD.
    virtual void ApplyWeaponCooldown(float seconds) = 0;
    virtual void CreateTgtLifeBar(const std::string& targetName) = 0;
    virtual void DefendTargetHit(float normLife) = 0;
    virtual void TargetDestroyed() = 0;
    virtual void HideTgtLifebar() = 0;

protected:
    ~FlightDisplay() = default;
};

}  // namespace talvoran
