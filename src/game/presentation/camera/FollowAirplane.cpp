/*
 * Moves the camera rig after its target and decides which view is live. Physics steps ease the rig
 * along, while jumps are marked and carried out in the late frame. Every change of view goes
 * through Enter, which leaves the old view before it enters the new one and then copies the field
 * of view to the sky and arrow cameras. The current index also goes to StateKeeper, from which the
 * next start takes its view.
 */
#include "game/presentation/camera/FollowAirplane.h"

#include "engine/scene/Type.h"
#include "game/app/StateKeeper.h"
#include "game/flight/Cockpit.h"
#include "game/flight/MoverController.h"
#include "game/flight/PlaneManager.h"
#include "game/presentation/camera/ShakeEffect.h"
#include "game/presentation/hud/UIManager.h"
#include "game/weapons/targeting/LockTarget.h"

namespace talvoran {

namespace {

/// The tilt object rests upside down, so that its roll eases without crossing from 360 to 0.
constexpr Vec3 Level{0, 0, 180};

}  // namespace

void FollowAirplane::Describe(Type<FollowAirplane>& type) {
    type.Order(13)
        .Field<&FollowAirplane::target>()
        .Field<&FollowAirplane::distance>()
        .Field<&FollowAirplane::height>()
        .Field<&FollowAirplane::distDamping>()
        .Field<&FollowAirplane::rotationDamping>()
        .Field<&FollowAirplane::tiltObj>()
        .Field<&FollowAirplane::cam1>()
        .Field<&FollowAirplane::cam2>()
        .Field<&FollowAirplane::arrowCam>()
        .Field<&FollowAirplane::cockpitCam>()
        .Field<&FollowAirplane::skyCamTransf>()
        .Operation("Switch", &FollowAirplane::Switch)
        .Operation("SetCam", &FollowAirplane::SetCam)
        .Operation("FrontCamera", &FollowAirplane::FrontCamera)
        .Operation("RearCamera", &FollowAirplane::RearCamera)
        .Operation("CameraShake", &FollowAirplane::CameraShake)
        .Operation("EnableArrowCam", &FollowAirplane::EnableArrowCam)
        .Operation("SetCockpitActiveIfEnabled", &FollowAirplane::SetCockpitActiveIfEnabled)
        .Operation("Reset", &FollowAirplane::Reset);
}
TALVORAN_COMPONENT(FollowAirplane);

// The rear camera's object stays active with its camera off, because entering a view switches only
// the camera component.
void FollowAirplane::Created() {
    if (!RegisterOrDestroy()) return;
    cam2->Owner().SetActive(true);
    cam2->SetEnabled(false);
    skycam = skyCamTransf->Get<Camera>();
}

// Views are added in the order of the View enum, since the index is used directly. The cockpit
// comes last and only if the airplane has one; without it index 2 is out of range and Switch goes
// from rear back to chase.
void FollowAirplane::Started() {
    Airplane& airplane = *PlaneManager::Instance()->Airplane();
    cam1->Owner().SetLocalPosition(cam1->Owner().LocalPosition() + airplane.offsetGameplayCamera);
    airpCams.emplace_back(cam1, true, 60, 100);
    airpCams.emplace_back(
        cam2, false, 60, 45, [this] { ActivateBackCam(); }, [this] { DeactivateBackCam(); });
    cockpit = airplane.GetCockpit();
    if (cockpit) {
        cockpit->SetCam(cockpitCam);
        cockpit->ActivatePanel(false);
        panelCam.emplace(cockpit->panelCam, false, 40, 48);
        airpCams.emplace_back(
            cockpitCam, true, 70, 100, [this] { cockpit->ActivatePanel(true); }, [this] { DeactivateCockpit(); },
            cockpit->fovAdjust);
    }
    if (!target) target = MoverController::Instance()->Owner();
    CutToTarget();

    const int stored = StateKeeper::Instance().currentCam;
    Log::Info("CamIndex: {}", stored);
    // Enter, unlike SetCam, leaves the stored index as it is. A stored rear view opens as chase.
    Enter(stored == Rear ? Chase : stored);
    Log::Info("CamIndex: {}", camIndx);

    shakeCam = Owner().Add<ShakeEffect>();
    uiCam = UIManager::Instance()->uiCamera();
}

// Rotation comes first, because the place behind the target is measured along the rig's own
// forward direction.
void FollowAirplane::CutToTarget() {
    cutToTarget = false;
    if (!target) return;
    Owner().SetRotation(target->Rotation());
    Owner().SetPosition(PlaceBehindTarget());
    Owner().Teleported();
}

// Height follows the target's up direction, but distance follows the rig's line of sight. While
// the rig's rotation lags in a turn, the rig therefore swings out instead of staying straight
// behind the tail.
Vec3 FollowAirplane::PlaceBehindTarget() const {
    return target->Position() + target->Up() * height - Owner().Forward() * distance;
}

void FollowAirplane::Step() {
    if (!target) return;
    // With a step of 0.02 seconds and a damping of 10, each step closes a fifth of the remaining
    // turn.
    Owner().SetRotation(Slerp(Owner().Rotation(), target->Rotation(), Time::Delta() * rotationDamping));
    Owner().SetPosition(Lerp(Owner().Position(), PlaceBehindTarget(), Time::Delta() * distDamping));
    if (MoverController::Instance()->IsStart()) Lean();
}

void FollowAirplane::LateFrame() {
    if (cutToTarget) CutToTarget();
}

// In the cockpit the tilt object copies the pilot's head, rolled by the 180 degrees of its rest.
// Elsewhere yaw sets the roll: 0.3 gives 165 degrees, while 0.4 and beyond stop at 160. The roll
// eases toward that value.
void FollowAirplane::Lean() {
    if (camIndx >= InCockpit) return tiltObj->SetRotation(cockpitCam->Owner().Rotation() * Euler(Level));
    const float yaw = MoverController::Instance()->Yaw();
    const float roll = std::abs(yaw) <= 0.01f ? 180 : Clamp(180 - 50 * yaw, 160.f, 200.f);
    tiltObj->SetLocalEuler(Lerp(tiltObj->LocalEuler(), {0, 0, roll}, 2 * Time::Delta()));
}

void FollowAirplane::SetCam(int indx) {
    Enter(indx);
    if (const Ref<LockTarget> lock = LockTarget::Instance())
        lock->CameraChanged(CurrentCam().showLockTarget, CurrentCam().cam);
    // Stores the index that Enter settled on, so a request for 3 with three views is kept as 0.
    StateKeeper::Instance().currentCam = camIndx;
}

// Entering the current view again is harmless to its state: the camera goes off and on, and in the
// rear view the sky makes two half turns.
void FollowAirplane::Enter(int indx) {
    CurrentCam().OnExit();
    camIndx = airpCams.HasIndex(indx) ? indx : Chase;
    CurrentCam().OnEnter();
    MatchFieldsOfView();
}

void FollowAirplane::MatchFieldsOfView() {
    skycam->fieldOfView = arrowCam->fieldOfView = CurrentCam().cam->fieldOfView;
}

void FollowAirplane::ActivateBackCam() {
    arrowCam->SetEnabled(false);
    RotateSkyCam();
}

void FollowAirplane::DeactivateBackCam() {
    arrowCam->SetEnabled(true);
    RotateSkyCam();
}

// A half turn relative to the present rotation, so calls must come in pairs, one on entering the
// rear view and one on leaving it.
void FollowAirplane::RotateSkyCam() { skyCamTransf->Rotate(Vec3(0, 180, 0)); }

// Lean has left the tilt object in the head's last pose, from which the next view would otherwise
// have to ease back.
void FollowAirplane::DeactivateCockpit() {
    cockpit->ActivatePanel(false);
    tiltObj->SetLocalEuler(Level);
}

// All views change, not just the current one, so that a switch during a boost opens at the right
// width. At 0.5 the chase view has 80 degrees and the rear view 52.5.
void FollowAirplane::SetAirplaneCamsFOV(float time) {
    for (const AirplaneCamera& view : airpCams) view.SetFov(time);
    MatchFieldsOfView();
    if (panelCam) panelCam->SetFov(time);
}

void FollowAirplane::CameraShake(float seconds) {
    if (Time::Now() < nextShakeTime) return;
    nextShakeTime = Time::Now() + 1;
    if (camIndx == InCockpit) shakeCam->CameraShake(*panelCam, seconds, 0.05f);
    shakeCam->CameraShake(CurrentCam(), seconds, 1);
    shakeCam->CameraShake(*uiCam, seconds, 10);
}

// Object and camera are switched separately. Leaving the rear view turns the camera on again, but
// an object made inactive here still keeps the arrow hidden.
void FollowAirplane::EnableArrowCam(bool enab) {
    arrowCam->SetEnabled(enab && camIndx != Rear);
    arrowCam->Owner().SetActive(enab);
}

void FollowAirplane::SetCockpitActiveIfEnabled(bool val) {
    // The panel camera exists whenever the cockpit view can be entered, as both are added
    // together.
    if (camIndx == InCockpit) panelCam->cam->SetEnabled(val);
}

void FollowAirplane::Reset() {
    SetEnabled(true);
    Owner().SetRotation({});
    Owner().SetPosition({});
    Owner().Teleported();
    cutToTarget = true;
    tiltObj->SetEuler(Level);
    cam1->Owner().SetActive(true);
    SetCam(Chase);
    // Must follow SetCam, which turns the arrow camera on when it leaves the rear view.
    EnableArrowCam(false);
}

// Reset enables the component, so disabling comes after it. The cut that Reset marked then stays
// pending, and the rig remains at the origin.
void FollowAirplane::EndMission() {
    Reset();
    SetEnabled(false);
    cam1->farClip = 200;
    skyCamTransf->SetParent(cam1->Owner());
}

void FollowAirplane::PlayerDead() {
    // A retry opens in the view that the player had chosen.
    const int chosen = camIndx;
    // SetCam overwrites the stored index with chase, so the choice is read before it and written
    // back after it.
    SetCam(Chase);
    StateKeeper::Instance().currentCam = chosen;
    SetEnabled(false);
    Owner().Translate({0, 500, -500});
    if (target) Owner().LookAt(target->Position());
    Owner().Teleported();
}

}  // namespace talvoran
