#pragma once

#include <string>

#include "engine/animation/Tween.h"
#include "engine/render/Texture.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneSingle.h"

namespace talvoran {

class AirplaneMotion;
class Image;
class SafeAreaLayoutGroup;
class ShowHideUIElement;
class SpriteNode;
class SpriteText;
class Text;
class UiRect;
enum class MovementControl;

/// The heads-up display: health, altitude and speed, the mission's progress, warnings and the weapon panel. Its
/// handlers serve the buttons on the screen, the keys and the pad alike.
class HUD : public Component, public SceneSingle<HUD> {
public:
    Rect lifeProp;          ///< percent of the screen; its height sizes the altitude and the speed
    float msgDuration = 1;  ///< seconds for which a destroyed target is announced
    Ref<Object> _hudCanvas;
    Ref<Text> _healthText;
    Ref<Image> _healthFill;
    Ref<Object> remainingEnemiesObj;
    Ref<Text> remainingEnemiesTxt;
    Ref<ShowHideUIElement> warningElmnt, tgtDestElmnt;
    Ref<Object> missileWarningPanel;

    Ref<Object> targetLifeBar;
    Ref<Image> targetLifeBarImg;
    Ref<Text> targetLifeBarName;
    float _mediumLifeValue = 0.6f, _lowLifeValue = 0.3f;
    Color _mediumLifeColor, _lowLifeColor;

    Ref<Text> _mainAmmoAmountText, _rocketAmmoAmountText, _mainAmmoNameText;
    Ref<Image> _mainAmmoImage;
    // These three go by weapon slot.
    List<Asset<Texture>> _ammoSprites;
    List<std::string> _ammoStringLocalization;
    List<Ref<Image>> _ammoSelectionBalls;
    Asset<Texture> _ammoSelectionBallOn, _ammoSelectionBallOff, _ammoSelectionBallDisabled;
    Ref<Object> _refillAmmoButton;
    Ref<Image> _gunSelectedImage, _redMainWeaponImage, _redRocketImage, _redBoostIcon;
    float _gunFeedbackTime = 0.1f;  ///< seconds

    Ref<UiRect> _boostButtonTransform;
    Vec2 _boostAccelerometerAnchoredPosition;  ///< from the bottom left, where tilting leaves a thumb free
    Ref<SafeAreaLayoutGroup> _safeAreaLayoutGroup;

    /// Undoes `Disable`.
    void Reset();
    void Disable();
    void HideAllButMoveStats();
    void SetHudCanvasActive(bool active) { _hudCanvas->SetActive(active); }
    bool ShowsButtons() const { return _hudCanvas->IsActive(); }
    /// The display's own panels, buttons and read-out boxes as they show now, with the radar or the minimap, in pixels
    /// from the bottom left of the screen: what markers keep clear of.
    List<Rect> OwnBoxes() const;
    void PlayerDamaged();

    void TargetDestroyed();
    /// Blinks for four seconds, unless another message shows.
    void Warning();
    /// Blinks until it is stopped, in place of any other message.
    void ConstantWarning();
    void StopConstantWarning();
    void ShowMissileWarning();
    void HideMissileWarning();

    void CheckUpdateRemainingTarget();
    void UpdateRemainingTarget();
    void CreateTgtLifeBar(const std::string& targetName);
    void DefendTargetHit(float normLife);
    void HideTgtLifebar();

    /// The weapon panel: amounts, empty slots, and the refill button.
    void RefreshWeaponVisuals();
    void ApplyWeaponCooldown(float cooldownTime);
    void HandleMachineGunShotFired();
    void UpdateBoostIcon(bool boosting, float time);

    // The player's presses.
    void PausePressed();
    void SwitchCamera();
    void BoostEnter();
    void BoostExit();
    void MachineGunPress();
    void MachineGunRelease();
    void FireMainWeapon();
    void FireRocket();
    void NextWeapon();
    void PreviousWeapon();
    /// Fills every slot for one coin, and offers coins to a player who has none.
    void RefillAmmo();

    static void Describe(Type<HUD>& type);

private:
    void Created() override;
    void Started() override;
    void Frame() override;

    void BuildMoveStats();
    void ShowMoveStats(bool show);
    Routine UpdateText();
    Routine DelayedStart();
    void UpdateBoostButtonPosition(MovementControl inputType);
    void UpdateAmmoText();
    void UpdateWeaponColor();
    void UpdateRefillAmmoButton();
    bool TryRefill();
    void RetryRefillAmmo();

    void BeginMessage(Ref<ShowHideUIElement> element, const char* name, Routine routine);
    /// Ends the messages, unless a constant warning stands.
    void EndMessages();
    void ShowElement(bool show);
    Routine ShowMessage();
    Routine ShowBlinkingMessage();
    Routine ShowConstantWarning();
    Routine Blink();
    Routine ShowingMissileWarning();

    Ref<AirplaneMotion> plane;
    Ref<SpriteText> altitude, speed;
    List<Ref<SpriteNode>> moveStats;  ///< those two and their frames
    Ref<ShowHideUIElement> currentSprite;
    bool showMessage = false;
    bool elementShown = false;
    bool constant = false;
    bool tgtLifeShow = false;
    Color _highLifeColor;
    Tween _boostEffectTween, _weaponCooldownTween, _gunFeedbackTween;
    Vec2 _boostTouchScreenAnchoredPosition, _boostTouchScreenAnchorMin, _boostTouchScreenAnchorMax;
};

}  // namespace talvoran
