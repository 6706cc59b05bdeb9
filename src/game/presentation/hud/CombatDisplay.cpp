/*
 * Forwards the calls that flight code makes on the FlightDisplay interface to the scene's cameras,
 * HUD, sprites and effects. One static object is registered with the Seam and looks up the scene's
 * instances on every call, so it keeps no state of its own and needs no renewal when a scene
 * changes. Calls that test an instance first do nothing, or return an empty result, without it;
 * the others need their instance to exist.
 */
#include "engine/render/Camera.h"
#include "engine/system/Screen.h"
#include "engine/ui/sprites/SpriteLayer.h"
#include "game/core/Seam.h"
#include "game/flight/FlightDisplay.h"
#include "game/presentation/camera/FollowAirplane.h"
#include "game/presentation/effects/FlashFogAmbLight.h"
#include "game/presentation/effects/Flickers.h"
#include "game/presentation/effects/MovementEffect.h"
#include "game/presentation/hud/CSpriteManager.h"
#include "game/presentation/hud/HUD.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/input/ScreenInput.h"
#include "game/presentation/targets/EnemyController.h"

namespace talvoran {

namespace {

/// Combat's calls go to the scene's HUD, chase cameras, sprites and effects.
struct CombatDisplay final : FlightDisplay {
    // All the camera calls from here to ResetCameras need a FollowAirplane in the scene. This one
    // addresses the rig as a whole, while the next two reach only the camera in use.
    void SetAirplaneCamsFOV(float progress) override { FollowAirplane::Instance()->SetAirplaneCamsFOV(progress); }
    void SetCurrentCamFov(float progress) override { FollowAirplane::Instance()->CurrentCam().SetFov(progress); }
    void ResetCurrentCamFov() override { FollowAirplane::Instance()->CurrentCam().ResetFov(); }
    void CameraShake(float seconds) override { FollowAirplane::Instance()->CameraShake(seconds); }
    bool InCockpit() override { return FollowAirplane::Instance()->camIndx == FollowAirplane::InCockpit; }
    Ref<Camera> CurrentCamera() override { return FollowAirplane::Instance()->CurrentCam().cam; }
    bool CurrentCamShowsLockTarget() override { return FollowAirplane::Instance()->CurrentCam().showLockTarget; }
    void PlayerDead() override {
        FollowAirplane::Instance()->PlayerDead();
        // Disabling the HUD also takes away the missile warning and the enemy insets, so neither
        // stays over what follows the death.
        if (const Ref<HUD> hud = HUD::Instance()) hud->Disable();
    }
    void ResetCameras() override {
        FollowAirplane& rig = *FollowAirplane::Instance();
        rig.Reset();
        rig.EnableArrowCam(true);
    }

    void ApplyWeaponCooldown(float seconds) override {
        if (const auto hud = HUD::Instance()) hud->ApplyWeaponCooldown(seconds);
    }
    // The target's life bar and the missile warning are called without a test, so a scene that
    // uses them needs a HUD.
    void CreateTgtLifeBar(const std::string& targetName) override { HUD::Instance()->CreateTgtLifeBar(targetName); }
    void DefendTargetHit(float normLife) override { HUD::Instance()->DefendTargetHit(normLife); }
    void TargetDestroyed() override { HUD::Instance()->TargetDestroyed(); }
    void HideTgtLifebar() override { HUD::Instance()->HideTgtLifebar(); }
    void PlayerDamaged() override {
        // No amount is passed on: the HUD reads the remaining life from the airplane itself, so
        // the damage must be applied before this call.
        if (const Ref<HUD> hud = HUD::Instance()) hud->PlayerDamaged();
    }
    void HandleMachineGunShotFired() override {
        if (const auto hud = HUD::Instance()) hud->HandleMachineGunShotFired();
    }
    void ResetHUD() override {
        if (const Ref<HUD> hud = HUD::Instance()) {
            hud->Reset();
            // Reset leaves the health figure and its bar alone, so they are redrawn here from the
            // airplane's present life.
            hud->PlayerDamaged();
        }
    }
    void ShowMissileWarning() override { HUD::Instance()->ShowMissileWarning(); }
    void HideMissileWarning() override { HUD::Instance()->HideMissileWarning(); }
    // Without a HUD the list is empty, so a caller can loop over it with no test of its own.
    List<Rect> OwnBoxes() override { return HUD::Instance() ? HUD::Instance()->OwnBoxes() : List<Rect>(); }

    void GrowBoost(float seconds) override {
        if (const Ref<ScreenInput> controls = ScreenInput::Instance()) controls->GrowBoost(seconds);
    }
    void ShrinkBoost(float seconds) override {
        if (const Ref<ScreenInput> controls = ScreenInput::Instance()) controls->ShrinkBoost(seconds);
    }
    void SetSpeedEffect(float progress) override {
        // Progress goes from 0 to 1 and sets the speed outright, so repeated calls with the same
        // value change nothing.
        if (const Ref<MovementEffect> tunnel = MovementEffect::Instance()) tunnel->SetSpeed(progress);
    }

    Sprite& AddGameplaySprite(std::string_view picture, Vec2 position, int depth) override {
        // This is the same layer that holds the frames of the HUD's altitude and speed read-outs.
        return UIManager::Instance()->uiGameplay->AddSprite(picture, position, depth);
    }
    Ref<SpriteRenderer> AddSprite(Object& client, Vec2 size, const Rect& pixels, bool billboard) override {
        return CSpriteManager::Instance()->AddSprite(client, size, pixels, billboard);
    }
    int SpriteLayer() override { return CSpriteManager::Instance()->Owner().layer; }
    // Measures how wide the view is, in world units, at the depth of the given point. The depth is
    // taken along the camera's forward axis, not as a straight distance, so all points on a plane
    // facing the camera get the same width. With a horizontal field of view of 90 degrees, a depth
    // of 10 gives 20.
    float SpriteScreenWidth(Vec3 point) override {
        const Ref<Camera> camera = CSpriteManager::Instance()->Get<Camera>();
        // With no camera on the manager's object, the width in pixels stands in.
        if (!camera) return float(Screen::Width());
        const float depth = Dot(point - camera->Owner().Position(), camera->Owner().Forward());
        return Distance(camera->ViewportToWorld({0, 0.5f, depth}), camera->ViewportToWorld({1, 0.5f, depth}));
    }

    void HideEnemyInsets() override {
        if (const auto insets = EnemyCameraControl::Instance()) insets->Hide();
    }
    std::optional<Rect> ShownInsetFrame() override {
        if (const auto insets = EnemyCameraControl::Instance();
            insets && insets->current && insets->current->ShowsFrame())
            return insets->current->FrameRect();
        return std::nullopt;
    }

    void FlashLight() override {
        if (FlashFogAmbLight::instance) FlashFogAmbLight::instance->Flash();
    }
    void RestartFlipbooks(Object& object) override {
        // Every flipbook on the object and beneath it is played, so an effect made of several
        // parts starts together.
        for (const Ref<TextureAnim>& flipbook : object.GetAllInChildren<TextureAnim>()) flipbook->Play();
    }
} combatDisplay;
// Initialising this constant registers the display before the game asks for it. It must stay below
// combatDisplay, since objects in one source file are constructed from top to bottom.
const bool registered = Seam<FlightDisplay>::Register(combatDisplay);

}  // namespace

}  // namespace talvoran
