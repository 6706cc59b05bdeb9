/*
 * Runs the announcement windows: a common cycle of opening, waiting and closing, and two variants
 * that add an aircraft or a mission picture. `OnStart` has to come first, since it builds the
 * hidden backdrop that `Show` uncovers. `Show` fills the labels and starts a timer, and taps are
 * ignored until it ends. `Back` resets the window and only then runs the caller's callback, which
 * may therefore open the same window again.
 */
#include "game/menus/unlocks/NewContentWindow.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/animation/Easing.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Type.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/sprites/Sprites.h"
#include "game/flight/Airplane.h"
#include "game/localization/Localization.h"
#include "game/missions/Mission.h"
#include "game/presentation/hud/UIManager.h"

namespace talvoran {

namespace {

// Used both for the colour at creation and as the target of the fade in `ShowElements`, which must
// agree.
constexpr float BlackoutAlpha = 0.2f;

void SetLayerWithChildren(Object& object, int layer) {
    object.layer = layer;
    for (const Ref<Object>& child : object.Children()) SetLayerWithChildren(*child, layer);
}

}  // namespace

void NewContentWindow::Describe(Type<NewContentWindow>& type) {
    type.Field<&NewContentWindow::msgTitle>()
        .Field<&NewContentWindow::msgText>()
        .Field<&NewContentWindow::titleTxt>()
        .Field<&NewContentWindow::messageTxt>()
        .Field<&NewContentWindow::contentObj>()
        .Field<&NewContentWindow::waitToActivate>()
        .Field<&NewContentWindow::autoStart>()
        .Field<&NewContentWindow::ignoreOldUI>()
        .Field<&NewContentWindow::bgPos>()
        .Field<&NewContentWindow::blackoutPos>()
        .Field<&NewContentWindow::bgTexName>()
        .Field<&NewContentWindow::showTime>()
        .Field<&NewContentWindow::onShow>()
        .Field<&NewContentWindow::onHide>()
        .Operation("ButtonAction", &NewContentWindow::ButtonAction)
        .Operation("Back", &NewContentWindow::Back);
}
TALVORAN_COMPONENT(NewContentWindow);

void NewContentWindow::Started() {
    if (autoStart) OnStart();
}

// Called from `Started` with `autoStart`, or else by the owner, but not by both: a second call
// would add a second pair of backdrop sprites.
void NewContentWindow::OnStart() {
    if (contentObj) contentObj->SetActive(false);
    CreateUI();
}

void NewContentWindow::CreateUI() {
    // Leaves `blackout` and `background` null. Showing and hiding test the same flag before they
    // touch them, so it must not change after `OnStart`.
    if (ignoreOldUI) return;
    blackout = UIManager::Instance()->uiGameplay->AddSprite("simplelifebar.png", {}, -10);
    blackoutPos.SetSizeAndPosition(*blackout);
    blackout->color = {0, 0, 0, BlackoutAlpha};
    background = UIManager::Instance()->uiHangarEnd->AddButton(bgTexName, bgTexName);
    bgPos.SetSizeAndPosition(*background);
    background->onTouchUpInside.Subscribe(this, [this](Ref<SpriteButton>) { ButtonAction(); });
    blackout->hidden = background->hidden = true;
}

void NewContentWindow::Show(WindowAction call) {
    onShow();
    callback = std::move(call);
    ShowElements();
    StartRoutine("Activate", Activate());
}

void NewContentWindow::ShowElements() {
    if (!ignoreOldUI) {
        blackout->hidden = background->hidden = false;
        // Both start from clear, as an earlier showing left them at their final alpha. The fades
        // then raise the background to 1 and the blackout to 0.2.
        blackout->color.a = background->color.a = 0;
        background->FadeTo(1, showTime, Easing::CircularEaseIn);
        blackout->FadeTo(BlackoutAlpha, showTime, Easing::CircularEaseIn);
    }
    titleTxt->text = msgTitle;
    messageTxt->text = msgText;
    if (contentObj) contentObj->SetActive(true);
}

void NewContentWindow::HideElements() {
    onHide();
    if (contentObj) contentObj->SetActive(false);
    if (!ignoreOldUI) blackout->hidden = background->hidden = true;
}

// Despite its name, `waiting` means that the window is ready for a tap. With the default
// `waitToActivate` of 1, that is 1.05 s after `Show`.
Routine NewContentWindow::Activate() {
    co_await Seconds(waitToActivate + 0.05f);
    waiting = true;
}

void NewContentWindow::Frame() {
    // A release anywhere on the screen counts, not just one on the background button.
    if (Input::PointerReleased()) ButtonAction();
}

// One tap can arrive twice, from `Frame` and from the background button. The first closes the
// window and clears `waiting`, so the second does nothing.
void NewContentWindow::ButtonAction() {
    if (waiting) Back();
}

void NewContentWindow::Back() {
    // Without this, closing early would let the timer set `waiting` on a closed window, and the
    // next tap would close it a second time.
    StopRoutine("Activate");
    waiting = false;
    HideElements();
    // The callback may show this very window again and so store a new callback. Taking the old one
    // out first keeps the new one from being lost.
    if (const WindowAction call = std::exchange(callback, {})) call();
}

void NewAirplane::Describe(Type<NewAirplane>& type) {
    type.Base<NewContentWindow>().Field<&NewAirplane::airplaneObj>();
}
TALVORAN_COMPONENT(NewAirplane);

void NewAirplane::OnStart() {
    airplaneObj->SetActive(false);
    NewContentWindow::OnStart();
}

void NewAirplane::Show(WindowAction call, Airplane& airplane) {
    // The last model stays until the next one replaces it; closing the window does not destroy it.
    if (displayingPlane) displayingPlane->Destroy();
    msgTitle = Localization::GlobalStr("ING_AIRP_UNLK");
    msgText = airplane.pName;
    displayingPlane = airplane.Owner();
    // The model goes to the origin of its stand and takes on the stand's layer, children included,
    // whatever it had before.
    displayingPlane->SetParent(airplaneObj, false);
    displayingPlane->SetLocalPosition({});
    displayingPlane->SetLocalRotation({});
    SetLayerWithChildren(*displayingPlane, airplaneObj->layer);
    // The base overload copies `msgTitle` and `msgText` into the labels, so both must be set by
    // now.
    Show(std::move(call));
    // An arrival still under way would otherwise switch the new aircraft to its idle clip too
    // early.
    StopRoutine("Arrive");
    StartRoutine("Arrive", Arrive());
}

Routine NewAirplane::Arrive() {
    airplaneObj->SetActive(true);
    const Ref<Animator> animator = airplaneObj->Get<Animator>();
    animator->Play("airplaneArrive");
    co_await Seconds(animator->Length("airplaneArrive"));
    animator->Play("airplaneIdle");
}

void NewMission::Describe(Type<NewMission>& type) {
    type.Base<NewContentWindow>()
        .Field<&NewMission::missionObj>()
        .Field<&NewMission::earth>()
        .Field<&NewMission::animationDuration>();
}
TALVORAN_COMPONENT(NewMission);

void NewMission::Show(WindowAction call, Mission& mission) {
    // Has to come before `missionName` is read for the message.
    mission.LocalizeStrings();
    msgTitle = Localization::GlobalStr("ING_MISS_UNLK");
    msgText = mission.missionName;
    if (const Asset<Material> thumbnail = mission.Thumbnail())
        missionObj->Get<Renderer>()->OwnMaterial().main = thumbnail->main;
    Show(std::move(call));
    StopRoutine("GrowMisisonObj");
    StartRoutine("GrowMisisonObj", GrowMisisonObj());
}

Routine NewMission::GrowMisisonObj() {
    // Read once: the window before may have been closed half grown.
    if (!fullScales) fullScales = {missionObj->LocalScale(), earth->LocalScale()};
    const auto grow = [this](float share) {
        missionObj->SetLocalScale((*fullScales)[0] * share);
        earth->SetLocalScale((*fullScales)[1] * share);
    };
    // Sixty steps whatever the length: 1.2 s gives steps of 0.02 s. With a duration of 0 the loop
    // is skipped and the last line sets full size at once.
    const float step = animationDuration / 60;
    for (float t = 0; t < animationDuration; t += step) {
        grow(t / animationDuration);
        co_await Seconds(step);
    }
    // The loop stops short of the whole, at about 59/60, so the exact full scale is set here.
    grow(1);
}

}  // namespace talvoran
