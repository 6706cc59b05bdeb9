#include "game/core/Seam.h"
#include "game/flight/FlightDisplay.h"
#include "game/presentation/camera/FollowAirplane.h"
#include "game/presentation/hud/HUD.h"

namespace talvoran {

namespace {

/// Combat's calls go to the scene's HUD and chase cameras.
struct CombatDisplay final : FlightDisplay {
    void SetAirplaneCamsFOV(float progress) override { FollowAirplane::Instance()->SetAirplaneCamsFOV(progress); }
    void SetCurrentCamFov(float progress) override { FollowAirplane::Instance()->CurrentCam().SetFov(progress); }
    void ResetCurrentCamFov() override { FollowAirplane::Instance()->CurrentCam().ResetFov(); }

    void ApplyWeaponCooldown(float seconds) override {
        if (const auto hud = HUD::Instance()) hud->ApplyWeaponCooldown(seconds);
    }
    void CreateTgtLifeBar(const std::string& targetName) override { HUD::Instance()->CreateTgtLifeBar(targetName); }
    void DefendTargetHit(float normLife) override { HUD::Instance()->DefendTargetHit(normLife); }
    void TargetDestroyed() override { HUD::Instance()->TargetDestroyed(); }
    void HideTgtLifebar() override { HUD::Instance()->HideTgtLifebar(); }
} combatDisplay;
const bool registered = Seam<FlightDisplay>::Register(combatDisplay);

}  // namespace

}  // namespace talvoran
