/*
 * Drives the flight display: altitude and speed, health, the target's life bar, remaining enemies,
 * messages, the missile warning and the boost button. Started finds the airplane and builds the
 * read-outs, after which named routines refresh or blink their parts until they are stopped by
 * that name. Messages share one slot, guarded by showMessage, while a constant warning takes the
 * slot over until StopConstantWarning. Disable and Reset form a pair: the first hides the display
 * but remembers whether the life bar was wanted, the second brings it back. Button handlers pass
 * straight on to ScreenInput.
 */
#include "game/presentation/hud/HUD.h"

#include "engine/input/Input.h"
#include "engine/scene/Type.h"
#include "engine/system/Format.h"
#include "engine/system/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Layout.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/canvas/UiRect.h"
#include "engine/ui/sprites/Sprites.h"
#include "game/app/StateKeeper.h"
#include "game/app/Utilities.h"
#include "game/flight/AirplaneMotion.h"
#include "game/flight/MoverController.h"
#include "game/localization/Localization.h"
#include "game/menus/kit/ShowHideUIElement.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"
#include "game/missions/landing/LandingManager.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/input/ScreenInput.h"
#include "game/presentation/pause/InGameOptions.h"
#include "game/presentation/targets/EnemyController.h"

namespace talvoran {

void HUD::Describe(Type<HUD>& type) {
    type.Order(21)
        .Field<&HUD::lifeProp>()
        .Field<&HUD::msgDuration>()
        .Field<&HUD::_hudCanvas>()
        .Field<&HUD::_healthText>()
        .Field<&HUD::_healthFill>()
        .Field<&HUD::remainingEnemiesObj>()
        .Field<&HUD::remainingEnemiesTxt>()
        .Field<&HUD::warningElmnt>()
        .Field<&HUD::tgtDestElmnt>()
        .Field<&HUD::missileWarningPanel>()
        .Field<&HUD::targetLifeBar>()
        .Field<&HUD::targetLifeBarImg>()
        .Field<&HUD::targetLifeBarName>()
        .Field<&HUD::_mediumLifeValue>()
        .Field<&HUD::_lowLifeValue>()
        .Field<&HUD::_mediumLifeColor>()
        .Field<&HUD::_lowLifeColor>()
        .Field<&HUD::_mainAmmoAmountText>()
        .Field<&HUD::_rocketAmmoAmountText>()
        .Field<&HUD::_mainAmmoNameText>()
        .Field<&HUD::_mainAmmoImage>()
        .Field<&HUD::_ammoSprites>()
        .Field<&HUD::_ammoStringLocalization>()
        .Field<&HUD::_ammoSelectionBalls>()
        .Field<&HUD::_ammoSelectionBallOn>()
        .Field<&HUD::_ammoSelectionBallOff>()
        .Field<&HUD::_ammoSelectionBallDisabled>()
        .Field<&HUD::_refillAmmoButton>()
        .Field<&HUD::_gunSelectedImage>()
        .Field<&HUD::_redMainWeaponImage>()
        .Field<&HUD::_redRocketImage>()
        .Field<&HUD::_redBoostIcon>()
        .Field<&HUD::_gunFeedbackTime>()
        .Field<&HUD::_boostButtonTransform>()
        .Field<&HUD::_boostAccelerometerAnchoredPosition>()
        .Field<&HUD::_safeAreaLayoutGroup>()
        .Operation("PausePressed", &HUD::PausePressed)
        .Operation("SwitchCamera", &HUD::SwitchCamera)
        .Operation("BoostEnter", &HUD::BoostEnter)
        .Operation("BoostExit", &HUD::BoostExit)
        .Operation("MachineGunPress", &HUD::MachineGunPress)
        .Operation("MachineGunRelease", &HUD::MachineGunRelease)
        .Operation("FireMainWeapon", &HUD::FireMainWeapon)
        .Operation("FireRocket", &HUD::FireRocket)
        .Operation("NextWeapon", &HUD::NextWeapon)
        .Operation("PreviousWeapon", &HUD::PreviousWeapon)
        .Operation("RefillAmmo", &HUD::RefillAmmo)
        .Operation("RefreshWeaponVisuals", &HUD::RefreshWeaponVisuals)
        .Operation("Reset", &HUD::Reset)
        .Operation("Disable", &HUD::Disable)
        .Operation("SetHudCanvasActive", &HUD::SetHudCanvasActive)
        .Operation("Warning", &HUD::Warning)
        .Operation("ConstantWarning", &HUD::ConstantWarning)
        .Operation("StopConstantWarning", &HUD::StopConstantWarning);
}
TALVORAN_COMPONENT(HUD);

void HUD::Created() {
    if (!RegisterOrDestroy()) return;
    // Targets may report their life before the display starts.
    _highLifeColor = targetLifeBarImg->color;
}

void HUD::Started() {
    const Ref<Object> player = Object::FindWithTag("Player");
    // In a scene without a player, plane stays null and no read-outs exist, which is why later
    // methods test plane first.
    if (!player) return;
    // The motion component is looked for on the player's parent, or on the player itself if it has
    // none.
    plane = (player->Parent() ? player->Parent() : player)->Get<AirplaneMotion>();

    BuildMoveStats();
    // Started under a name so that Reset can stop this routine before it starts another.
    StartRoutine("UpdateText", UpdateText());
    if (remainingEnemiesObj) remainingEnemiesObj->SetActive(false);
    CallAfter("CheckUpdateRemainingTarget", 0.2f, [this] { CheckUpdateRemainingTarget(); });
    _refillAmmoButton->SetActive(false);
    StartRoutine(DelayedStart());

    // The button's layout is saved before the update below, which may overwrite it with the
    // accelerometer layout. Saved later, the touch layout would be lost.
    _boostTouchScreenAnchoredPosition = _boostButtonTransform->position;
    _boostTouchScreenAnchorMin = _boostButtonTransform->anchorMin;
    _boostTouchScreenAnchorMax = _boostButtonTransform->anchorMax;
    InGameOptions::OnChangeTouchTypeEvent().Subscribe(this, &HUD::UpdateBoostButtonPosition);
    UpdateBoostButtonPosition(StateKeeper::Instance().mmcontrol);
}

Routine HUD::DelayedStart() {
    // Waits one frame, so the weapon visuals are refreshed after the other components' start in
    // this frame.
    co_await NextFrame();
    RefreshWeaponVisuals();
}

void HUD::Frame() {
    // These buttons fire and change weapons without passing through the handlers.
    if (plane && (Input::Released("Shoot") || Input::Released("NextAmmo"))) RefreshWeaponVisuals();
}

namespace {

/// The plate behind a read-out's figure, in fractions of its frame's picture from the top left.
constexpr Rect ReadOutPlate{0.08f, 0.433f, 0.467f, 0.133f};

/// Each shown picture counts as a whole with all that stands on it.
void CollectBoxes(const Object& object, List<Rect>& boxes) {
    for (const Ref<Object>& child : object.Children()) {
        // An inactive child or a group faded to zero hides everything beneath it, so the whole
        // branch is skipped. An image that is merely disabled or transparent is not a reason to
        // skip: its children may still be visible, and the search goes on into them.
        if (!child->IsActive()) continue;
        if (const Ref<CanvasGroup> group = child->Get<CanvasGroup>(); group && group->alpha <= 0) continue;
        const Ref<Image> image = child->Get<Image>();
        if (image && image->IsEnabled() && image->picture && image->color.a > 0)
            boxes.push_back(child->Get<UiRect>()->ScreenRect());
        else
            CollectBoxes(*child, boxes);
    }
}

}  // namespace

List<Rect> HUD::OwnBoxes() const {
    List<Rect> boxes;
    if (_hudCanvas && _hudCanvas->IsActive()) CollectBoxes(*_hudCanvas, boxes);
    // The list holds the read-outs' texts as well. The test for a Sprite picks out the frames, and
    // of each frame only the plate counts.
    for (const Ref<SpriteNode>& node : moveStats)
        if (node && node->IsShown() && node->Owner().Get<Sprite>()) {
            const Vec2 size = node->Size();
            // Fractions become the frame's own units: a picture of 200 by 100 has its plate at 16,
            // 43.3 with a size of 93.4 by 13.3. ToScreen then accounts for the frame's scale and
            // mirroring.
            const Rect plate{ReadOutPlate.x * size.x, ReadOutPlate.y * size.y, ReadOutPlate.width * size.x,
                             ReadOutPlate.height * size.y};
            boxes.push_back(node->ToScreen().Bounds(plate));
        }
    if (const Ref<ScreenInput> controls = ScreenInput::Instance())
        for (const Ref<SpriteButton>& map : {controls->minimap_btn, controls->minimapSpt_btn})
            if (map && map->IsShown()) boxes.push_back(map->ToScreen().Bounds(RectBetween({}, map->Size())));
    return boxes;
}

void HUD::BuildMoveStats() {
    const UIManager& layers = *UIManager::Instance();
    const float textScale = RectUtility::PropToRect(lifeProp).height * 0.0085f;
    const auto addReadOut = [&](float offset, Anchor alignment) -> SpriteText& {
        // The offset is a share of the screen's width from the middle. On a screen 1920 wide, 0.2
        // puts the read-out at 1344 and -0.2 at 576.
        const Vec2 at = Screen::Size() * Vec2(0.5f + offset, 0.5f);
        Sprite& frame = layers.uiGameplay->AddSprite("HUD-RECTANGLES.png", at);
        frame.pivot = AnchorPoint(Anchor::Center);
        // A negative offset mirrors the frame, so one picture serves both sides. Its size follows
        // the screen's height: 1000 pixels give a scale of 1.3.
        frame.scale = Vec2(Sign(offset), 1) * Screen::Size().y * 0.0013f;
        SpriteText& text = layers.uiText->AddText("0.0f", at, textScale, alignment);
        text.bold = true;
        // Frame and text go in together, so ShowMoveStats hides and shows them as one.
        moveStats.insert(moveStats.end(), {frame, text});
        return text;
    };
    altitude = addReadOut(0.2f, Anchor::Right);
    speed = addReadOut(-0.2f, Anchor::Left);
}

void HUD::ShowMoveStats(bool show) {
    for (const Ref<SpriteNode>& node : moveStats) node->hidden = !show;
}

Routine HUD::UpdateText() {
    // Has no end of its own. The format strings are fetched on each pass, so a change of language
    // shows within 0.15 seconds.
    for (;;) {
        const MoverController& mover = *MoverController::Instance();
        altitude->text = Format(Localization::GlobalStr("HUD_ALTITUDE"), mover.AltitudeFt());
        speed->text = Format(Localization::GlobalStr("HUD_SPEED"), mover.SpeedKnots());
        co_await Seconds(0.15f);
    }
}

// Brings the display back after Disable, and also works on one that is still running.
void HUD::Reset() {
    SetEnabled(true);
    EndMessages();
    // Stopped first, or a second copy would run beside the one from Started.
    StopRoutine("UpdateText");
    if (plane) StartRoutine("UpdateText", UpdateText());
    HideMissileWarning();
    ShowMoveStats(true);
    // The flag survives Disable, so the bar returns only if a target still has one.
    if (tgtLifeShow) targetLifeBar->SetActive(true);
    CheckUpdateRemainingTarget();
    RefreshWeaponVisuals();
}

void HUD::Disable() {
    SetEnabled(false);
    HideAllButMoveStats();
    HideMissileWarning();
    ShowMoveStats(false);
    // The enemy's picture would stand over what comes next: the offer to go on, or the results.
    if (const auto insets = EnemyCameraControl::Instance()) insets->Disable();
}

// Hides the life bar without clearing tgtLifeShow, unlike HideTgtLifebar, so that Reset can
// restore it.
void HUD::HideAllButMoveStats() {
    EndMessages();
    if (tgtLifeShow) targetLifeBar->SetActive(false);
}

void HUD::PlayerDamaged() {
    if (!plane) return;
    // Clamping keeps a hit beyond the last point of life from showing a negative figure or turning
    // the bar over. A life of 0.5 shows 50% and scales the bar to half its height.
    const float life = Clamp01(plane->LifeNormalized());
    _healthText->text = Format("{0}%", ToInt(life * 100));
    Object& fill = _healthFill->Owner();
    fill.SetLocalScale({fill.LocalScale().x, life, fill.LocalScale().z});
}

void HUD::CheckUpdateRemainingTarget() {
    if (!remainingEnemiesObj) return;
    const StateKeeper& state = StateKeeper::Instance();
    // The counter appears only in the campaign, outside landing scenes and the tutorial. It must
    // be switched before the update below, which skips an inactive counter.
    remainingEnemiesObj->SetActive(state.GameMode() == StateKeeper::gameMode::CAMPAIGN &&
                                   !LandingManager::IsLandingScene() && !state.isOnTutorial());
    UpdateRemainingTarget();
}

void HUD::UpdateRemainingTarget() {
    const Ref<MissionManager> manager = MissionManager::Instance();
    // The text stays as it is until a manager with a current mission exists.
    if (remainingEnemiesObj && remainingEnemiesObj->IsActiveSelf() && manager && manager->currentMission)
        remainingEnemiesTxt->text = manager->currentMission->KillsBalanceSpaced();
}

void HUD::CreateTgtLifeBar(const std::string& targetName) {
    targetLifeBar->SetActive(true);
    targetLifeBarName->text = targetName;
    tgtLifeShow = true;
}

void HUD::DefendTargetHit(float normLife) {
    targetLifeBarImg->fillAmount = Clamp01(normLife);
    // Both limits are exclusive. With limits of 0.3 and 0.6, a life of exactly 0.3 takes the
    // medium colour and exactly 0.6 the high one.
    targetLifeBarImg->color = normLife < _lowLifeValue      ? _lowLifeColor
                              : normLife < _mediumLifeValue ? _mediumLifeColor
                                                            : _highLifeColor;
}

void HUD::HideTgtLifebar() {
    // Clearing the flag keeps a later Reset from showing the bar again.
    if (std::exchange(tgtLifeShow, false)) targetLifeBar->SetActive(false);
}

void HUD::TargetDestroyed() {
    // The count is updated even if the message is dropped because another one holds the slot.
    UpdateRemainingTarget();
    if (!showMessage) BeginMessage(tgtDestElmnt, "ShowMessage", ShowMessage());
}

void HUD::Warning() {
    // A warning that comes while a message is up is dropped, not queued.
    if (!showMessage) BeginMessage(warningElmnt, "ShowBlinkingMessage", ShowBlinkingMessage());
}

void HUD::ConstantWarning() {
    if (constant || !IsEnabled()) return;
    // The message that it replaces must neither hide it nor end it later.
    EndMessages();
    // Set only after EndMessages, which returns at once while this flag is on and would leave the
    // old message running.
    constant = true;
    BeginMessage(warningElmnt, "ShowConstantWarning", ShowConstantWarning());
}

void HUD::StopConstantWarning() {
    // The flag is cleared before EndMessages for the same reason: otherwise the element would stay
    // visible and the slot taken.
    if (!std::exchange(constant, false)) return;
    StopRoutine("ShowConstantWarning");
    EndMessages();
}

void HUD::BeginMessage(Ref<ShowHideUIElement> element, const char* name, Routine routine) {
    showMessage = true;
    // Must be set before the routine starts, since ShowElement acts on whatever element is
    // current. The previous element has to be hidden by then.
    currentSprite = element;
    StartRoutine(name, std::move(routine));
}

void HUD::EndMessages() {
    // A constant warning outlasts Reset and Disable as far as this method goes, and only
    // StopConstantWarning gives up its slot.
    if (constant) return;
    StopRoutine("ShowMessage");
    StopRoutine("ShowBlinkingMessage");
    ShowElement(false);
    showMessage = false;
}

void HUD::ShowElement(bool show) {
    // Hiding fades out from full strength, so it would flash an element that is gone already.
    if (std::exchange(elementShown, show) != show) show ? currentSprite->Show() : currentSprite->Hide();
}

Routine HUD::ShowMessage() {
    ShowElement(true);
    co_await Seconds(msgDuration);
    ShowElement(false);
    // The slot stays taken for another half second, so the fade-out is not cut off by the next
    // message.
    co_await Seconds(0.5f);
    showMessage = false;
}

Routine HUD::ShowBlinkingMessage() {
    // Four blinks of one second each hold the slot for about four seconds.
    for (int blink = 0; blink < 4; ++blink) co_await Blink();
    showMessage = false;
}

Routine HUD::ShowConstantWarning() {
    for (;;) co_await Blink();
}

Routine HUD::Blink() {
    ShowElement(true);
    co_await Seconds(0.5f);
    ShowElement(false);
    co_await Seconds(0.5f);
}

void HUD::ShowMissileWarning() {
    // Two routines toggling the same panel would cancel each other out, so a repeated call
    // replaces the running one.
    StopRoutine("ShowingMissileWarning");
    StartRoutine("ShowingMissileWarning", ShowingMissileWarning());
}

void HUD::HideMissileWarning() {
    // The routine goes first, or its next toggle would bring the panel back.
    StopRoutine("ShowingMissileWarning");
    missileWarningPanel->SetActive(false);
}

Routine HUD::ShowingMissileWarning() {
    for (;;) {
        // Toggles from the panel's present state every quarter second, which makes two full blinks
        // a second.
        missileWarningPanel->SetActive(!missileWarningPanel->IsActiveSelf());
        co_await Seconds(0.25f);
    }
}

void HUD::UpdateBoostButtonPosition(MovementControl inputType) {
    // The layout group is off while anchors and position are written, and on again once they fit
    // together.
    _safeAreaLayoutGroup->SetEnabled(false);
    UiRect& button = *_boostButtonTransform;
    if (inputType == MovementControl::Accelerometer) {
        // The accelerometer position counts from a corner, so both anchors go to zero along with
        // it. The touch layout restores all three saved values. Any other control type leaves the
        // button where it is.
        button.anchorMin = button.anchorMax = {};
        button.position = _boostAccelerometerAnchoredPosition;
    } else if (inputType == MovementControl::TouchPad) {
        button.anchorMin = _boostTouchScreenAnchorMin;
        button.anchorMax = _boostTouchScreenAnchorMax;
        button.position = _boostTouchScreenAnchoredPosition;
    }
    _safeAreaLayoutGroup->SetEnabled(true);
}

// These handlers need a ScreenInput in the scene. Held controls come as pairs, and each Enter
// relies on its Exit to end the action.
void HUD::PausePressed() { ScreenInput::Instance()->PausePressed(); }
void HUD::SwitchCamera() { ScreenInput::Instance()->CameraExit(); }
void HUD::BoostEnter() { ScreenInput::Instance()->BoostEnter(); }
void HUD::BoostExit() { ScreenInput::Instance()->BoostExit(); }
void HUD::MachineGunPress() { ScreenInput::Instance()->MachineGunEnter(); }
void HUD::MachineGunRelease() { ScreenInput::Instance()->MachineGunExit(); }

}  // namespace talvoran
