/*
 * Shows an enemy in a small framed inset with its name, and keeps a life bar beside its marker.
 * ActivateCamera asks EnemyCameraControl for the inset; if no other enemy holds it, Grow opens the
 * frame step by step and only then starts the picture. Shrink goes the other way and ends in
 * DeactivateCamera, which can also be called at any stage to close at once. The name text is
 * shared between enemies, so HideName asks EnemyCameraControl who is showing before it touches it.
 */
#include "game/presentation/targets/EnemyController.h"

#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "engine/system/Screen.h"
#include "engine/ui/sprites/SpriteLayer.h"
#include "engine/ui/sprites/Sprites.h"
#include "game/app/Utilities.h"
#include "game/flight/AirplaneMotion.h"
#include "game/presentation/hud/UIManager.h"
#include "game/weapons/targeting/LockTarget.h"

namespace talvoran {

namespace {

constexpr float ScaleStep = 0.1f;
constexpr float ScaleInterval = 0.015f;  ///< seconds
constexpr int ShakeSteps = 25;
constexpr int LifeBarDepth = 15;
constexpr float InsetDepth = 100;
/// The frame's face while it opens and closes: its own dark screen, so that it never shows the sky through itself.
constexpr const char* StandbyPicture = "inset_standby.png";

}  // namespace

void EnemyController::Describe(Type<EnemyController>& type) {
    type.Field<&EnemyController::camObj>().Field<&EnemyController::shakeDelta>().Field<&EnemyController::isTextTop>();
}
TALVORAN_COMPONENT(EnemyController);

void EnemyController::Started() {
    UIManager& ui = *UIManager::Instance();
    Camera& camera = *camObj->Get<Camera>();
    const float left = Screen::SafeArea().x;
    const float height = Screen::Height();

    Rect view = camera.PixelRect();
    view = {view.x + left, view.y - 0.05f * height, view.width * 1.15f, view.height * 1.15f};
    camera.SetPixelRect(view);
    camera.depth = InsetDepth;
    camera.clear = Camera::Clear::Depth;
    camera.occlusionCulling = false;

    // From here on y runs down, as sprites count it.
    view.y = height - view.y - view.height;
    // The height grows before view.y changes, so both use the same amount and the lower edge stays
    // put: y 800 with height 100 becomes y 760 with height 140, and both end at 900.
    view.height += 0.05f * view.y;
    view.y -= 0.05f * view.y;
    camFrame = ui.GetEnemyCameraFrame(ToInt(left), ToInt(view.y), 1.06f * view.width, 1.1f * view.height);
    // Remembered because EnableCamera swaps the frame's picture for the standby one and back.
    livePicture = camFrame->picture;
    standbyPicture = ui.uiHangarEnd->Picture(StandbyPicture);

    const Rect bar = RectUtility::PropToRect({0, 0, 4, 1.2f});
    lifeBar = ui.uiGameplay->AddBar("simplelifebar.png", {}, LifeBarDepth);
    lifeBar->size = {0.06f * height, bar.height};
    lifeBar->color = ui.enemyLifeNormColor;
    lifeBar->hidden = true;

    const float nameY = isTextTop ? view.y + 1.5f * bar.height : view.y + view.height - 3 * bar.height;
    enemyname = ui.GetEnemyText(ToInt(view.Center().x), ToInt(nameY), view.width, 1.2f * bar.height);
    // Comes last, since it needs the frame, the pictures and the name text to put them all into
    // the closed state.
    DeactivateCamera();
}

// The picture runs only within its frame: a menu that takes the sprites away takes the picture too.
void EnemyController::LateFrame() {
    if (!camObj) return;
    Camera& camera = *camObj->Get<Camera>();
    // pictureWanted keeps the wish while the frame is hidden, so the camera comes back by itself
    // once the frame is shown again.
    const bool framed = pictureWanted && camFrame && camFrame->IsShown();
    if (camera.IsEnabled() != framed) camera.SetEnabled(framed);
}

void EnemyController::Step() {
    if (isCamActive && camObj && AirplaneMotion::instance) Owner().LookAt(AirplaneMotion::instance->Owner().Position());
}

void EnemyController::Destroying() {
    HideName();
    if (camFrame) camFrame->Remove();
    if (lifeBar) lifeBar->Remove();
}

// Without a life bar, as before Started, this does nothing. The bar fades in even when Show turns
// the inset down because another enemy has it.
void EnemyController::ActivateCamera() {
    if (!lifeBar) return;
    lifeBar->hidden = false;
    lifeBar->color.a = 0;
    lifeBar->FadeTo(1, 1.5f);
    EnemyCameraControl::Instance()->Show(*this);
}

void EnemyController::CameraOff() {
    HideLifeBar(true);
    if (isCamActive) EnemyCameraControl::Instance()->Hide(*this);
}

// Stops both routines, since a ShowingIn left running would bring the name and the picture back
// after the frame was hidden.
void EnemyController::DeactivateCamera() {
    EnableCamera(false);
    isCamActive = false;
    if (camFrame) camFrame->hidden = true;
    HideName();
    StopRoutine("ShowingIn");
    StopRoutine("ShowingOff");
}

// The picture runs only once the frame has opened in full; until then the frame shows its own screen.
void EnemyController::EnableCamera(bool on) {
    pictureWanted = on;
    if (camFrame) camFrame->picture = on ? livePicture : standbyPicture;
    if (camObj) camObj->Get<Camera>()->SetEnabled(on && camFrame && camFrame->IsShown());
}

// The text is shared, so it is left alone while it names another enemy.
void EnemyController::HideName() {
    const Ref<EnemyCameraControl> insets = EnemyCameraControl::Instance();
    // If A is destroyed while B's inset shows, current is B and B's name stays. If A is current
    // itself, or nothing shows, the text is hidden.
    const bool inUse = insets && insets->showing && insets->current && insets->current.Get() != this;
    if (enemyname && !inUse) enemyname->hidden = true;
}

bool EnemyController::ShowsFrame() const { return camFrame && camFrame->IsShown(); }

// Needs a frame, which ShowsFrame tells. Sprites count y from the top, so on a screen 1000 high a
// frame at y 100 with height 200 comes back with y 700.
Rect EnemyController::FrameRect() const {
    const Rect frame = camFrame->ScreenRect();
    return {frame.x, Screen::Height() - frame.y - frame.height, frame.width, frame.height};
}

void EnemyController::HideLifeBar(bool hide) {
    if (lifeBar) lifeBar->hidden = hide;
}

void EnemyController::lifeBarPosition(Vec3 refPos, float iconHalf) {
    // Sprite offsets run down, hence the minus: a marker at (300, 200) with iconHalf 20 puts the
    // bar at (280, -160), which is 160 pixels above the bottom edge.
    if (lifeBar) lifeBar->Place(Anchor::BottomLeft, {ToInt(refPos.x - iconHalf), -ToInt(refPos.y - 2 * iconHalf)});
}

void EnemyController::SetLifebarValue(float val) {
    if (!lifeBar) return;
    const UIManager& ui = *UIManager::Instance();
    lifeBar->value = val;
    // val is a fraction: 1 gives the normal colour, 0 the danger colour.
    lifeBar->color = Lerp(ui.enemyLifeDangerColor, ui.enemyLifeNormColor, val);
    if (val == 0) HideName();
}

void EnemyController::Grow() {
    isCamActive = true;
    // Puts the standby picture in before the frame is unhidden, so the frame opens with its own
    // dark face.
    EnableCamera(false);
    camFrame->hidden = false;
    // An enemy locked again while its inset closes would otherwise have two routines pulling the
    // scale in opposite directions.
    StopRoutine("ShowingOff");
    StartRoutine("ShowingIn", ShowingIn());
}

void EnemyController::Shrink() {
    HideLifeBar(true);
    // On an inactive object the inset closes at once, without the animation.
    if (!Owner().IsActive()) return DeactivateCamera();
    EnableCamera(false);
    HideName();
    StopRoutine("ShowingIn");
    StartRoutine("ShowingOff", ShowingOff());
}

Routine EnemyController::ShowingIn() {
    camFrame->scale.y = 0;
    // Ten steps or so of 0.1, with a wait after each, take about 0.15 seconds or longer.
    while (camFrame->scale.y < 1) {
        camFrame->scale.y += ScaleStep;
        co_await Seconds(ScaleInterval);
    }
    // enemyName is this enemy's string, enemyname the shared sprite that displays it. It is
    // written only now, when the frame is fully open.
    enemyname->text = enemyName;
    enemyname->hidden = false;
    EnableCamera(true);
}

Routine EnemyController::ShowingOff() {
    // Stops one step short of zero, so the scale never turns negative; hiding the frame does the
    // rest.
    while (camFrame->scale.y > ScaleStep) {
        camFrame->scale.y -= ScaleStep;
        co_await Seconds(ScaleInterval);
    }
    DeactivateCamera();
}

void EnemyController::DetachCamera() {
    // This object is a child of the enemy, so the parent is what the lock has to drop.
    if (const auto lockOn = LockTarget::Instance()) lockOn->RemoveTarget(Owner().Parent());
    camObj->Get<Camera>()->background = {1, 0, 0, 1};
    StartRoutine(AfterDeathLock());
}

Routine EnemyController::AfterDeathLock() {
    const Vec3 rest = camObj->LocalPosition();
    for (int i = 0; i < ShakeSteps; ++i) {
        // Each offset starts from rest and not from the last position, so the shaking cannot drift
        // away.
        camObj->SetLocalPosition(rest + Random::Range(-shakeDelta, shakeDelta));
        co_await NextStep();
    }
    camObj->SetLocalPosition(rest);
    // Comes before Destroy, so that the inset starts to close while its object still exists.
    CameraOff();
    Owner().Destroy(1);
}

void EnemyCameraControl::Describe(Type<EnemyCameraControl>& type) {
    type.Operation("SetCovered", &EnemyCameraControl::SetCovered);
}
TALVORAN_COMPONENT(EnemyCameraControl);

void EnemyCameraControl::Created() { (void)RegisterOrDestroy(); }

void EnemyCameraControl::Show(EnemyController& cont) {
    // Both are tested, so that a flag left set by an enemy that is gone does not keep the next one
    // out.
    if (showing && current) return;
    current = cont;
    showing = true;
    cont.Grow();
}

void EnemyCameraControl::Hide(EnemyController& cont) {
    // An enemy that is not current closes only itself, and the inset on show stays.
    if (current.Get() == &cont)
        Hide();
    else
        cont.DeactivateCamera();
}

void EnemyCameraControl::Hide() {
    if (showing && current) current->Shrink();
    // current is kept while its frame still shrinks, yet the next Show may already replace it. The
    // old enemy's HideName then sees the new one and leaves the name alone.
    showing = false;
}

void EnemyCameraControl::Disable() {
    if (current) current->DeactivateCamera();
}

void EnemyCameraControl::SetCovered(bool covered) {
    // The camera covered last is restored first, whoever is current by now. If A was covered and B
    // has taken over since, uncovering still brings A's camera object back.
    if (coveredCamera) coveredCamera->SetActive(true);
    coveredCamera = covered && current ? current->camObj : Ref<Object>();
    if (coveredCamera) coveredCamera->SetActive(false);
}

}  // namespace talvoran
