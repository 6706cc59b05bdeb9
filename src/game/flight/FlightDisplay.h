#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/system/List.h"

namespace talvoran {

class Camera;
class Object;
class Sprite;
class SpriteRenderer;

/// What combat shows on the display in flight and does to the cameras. The presentation implements it (see `Seam`);
/// each call goes to the scene's HUD, chase cameras, sprites or effects, and is an error where the scene has none,
/// unless it says so.
class FlightDisplay {
public:
    /// The cameras widen their view with the boost: 0 is none, 1 is full.
    virtual void SetAirplaneCamsFOV(float progress) = 0;
    virtual void SetCurrentCamFov(float progress) = 0;
    virtual void ResetCurrentCamFov() = 0;
    virtual void CameraShake(float seconds) = 0;
    /// Whether the player looks from the cockpit.
    virtual bool InCockpit() = 0;
    /// The view that the player looks through, and whether weapons lock on in it.
    virtual Ref<Camera> CurrentCamera() = 0;
    virtual bool CurrentCamShowsLockTarget() = 0;
    /// The cameras see the player's aircraft go down, and the HUD, if any, goes out.
    virtual void PlayerDead() = 0;
    /// The cameras take the aircraft back at its start, with the arrow's camera on.
    virtual void ResetCameras() = 0;

    /// Nothing without a HUD.
    virtual void ApplyWeaponCooldown(float seconds) = 0;
    virtual void CreateTgtLifeBar(const std::string& targetName) = 0;
    virtual void DefendTargetHit(float normLife) = 0;
    virtual void TargetDestroyed() = 0;
    virtual void HideTgtLifebar() = 0;
    /// Nothing without a HUD.
    virtual void PlayerDamaged() = 0;
    /// Nothing without a HUD.
    virtual void HandleMachineGunShotFired() = 0;
    /// The HUD shows a whole aircraft again. Nothing without a HUD.
    virtual void ResetHUD() = 0;
    virtual void ShowMissileWarning() = 0;
    virtual void HideMissileWarning() = 0;
    /// The boxes that the HUD's own pictures take, in pixels from the bottom left; none without a HUD.
    virtual List<Rect> OwnBoxes() = 0;

    /// Nothing without the boost button.
    virtual void GrowBoost(float seconds) = 0;
    virtual void ShrinkBoost(float seconds) = 0;
    /// The streaks of speed around the view: 0 is none, 1 is full. Nothing without them.
    virtual void SetSpeedEffect(float progress) = 0;

    /// A picture in the middle layer of the flight's interface.
    virtual Sprite& AddGameplaySprite(std::string_view picture, Vec2 position, int depth) = 0;
    /// A picture of the scene's sprite sheet that follows `client`, on the sprites' own layer.
    virtual Ref<SpriteRenderer> AddSprite(Object& client, Vec2 size, const Rect& pixels, bool billboard) = 0;
    virtual int SpriteLayer() = 0;
    /// The screen's width in the units of the sprites' camera, seen at `point`: the pixels of a layout that the sprites
    /// keep at one place and size on every screen. In pixels where the sprites have no camera of their own.
    virtual float SpriteScreenWidth(Vec3 point) = 0;

    /// Takes the shown enemy inset away at once. Nothing without insets.
    virtual void HideEnemyInsets() = 0;
    /// Where the shown enemy inset's frame stands on the screen, in pixels from the bottom left; none while none shows.
    virtual std::optional<Rect> ShownInsetFrame() = 0;

    /// The sky and fog light up as at a big explosion. Nothing without that light.
    virtual void FlashLight() = 0;
    /// The flipbooks under `object` play from their first picture.
    virtual void RestartFlipbooks(Object& object) = 0;

protected:
    ~FlightDisplay() = default;
};

}  // namespace talvoran
