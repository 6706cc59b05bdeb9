/*
 * Turns mouse movement into a smoothed head rotation inside the cockpit. Each frame first settles
 * who owns the cursor, then adds the mouse axes to the running yaw and pitch, and finally applies
 * any shake. Rotation and position are both relative to the pose captured at the start.
 */
#include "game/presentation/camera/CockpitCamera.h"

#include <numeric>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "game/presentation/camera/ShakeEffect.h"

namespace talvoran {

void CockpitCamera::Describe(Type<CockpitCamera>& type) {
    type.Order(14)
        .Field<&CockpitCamera::defaultSensX>()
        .Field<&CockpitCamera::defaultSensY>()
        .Field<&CockpitCamera::aimSensitivityX>()
        .Field<&CockpitCamera::aimSensitivityY>()
        .Field<&CockpitCamera::minimumY>()
        .Field<&CockpitCamera::maximumY>()
        .Field<&CockpitCamera::aimFarthestPoint>()
        .Field<&CockpitCamera::aimNearestPoint>()
        .Field<&CockpitCamera::frameCounterX>()
        .Field<&CockpitCamera::frameCounterY>()
        .Operation("CameraShake", &CockpitCamera::CameraShake);
}
TALVORAN_COMPONENT(CockpitCamera);

// Averages the running totals, not the single movements, so the view trails the mouse and catches
// up when it rests. With a window of 3 and three turns of 3 degrees, the results are 3, 4.5 and
// 7.5. The newest angle is never dropped, so the division has at least one entry even for a window
// of 0.
float CockpitCamera::SmoothedAngle::Turn(float by, int window) {
    degrees += by;
    recent.push_back(degrees);
    if (int(recent.size()) >= window && recent.size() > 1) recent.pop_front();
    return std::accumulate(recent.begin(), recent.end(), 0.f) / float(recent.size());
}

void CockpitCamera::Started() {
    cameraOrigLocalPos = Owner().LocalPosition();
    originalRotation = Owner().LocalRotation();
    if (const Ref<Body> body = Get<Body>()) body->freezeRotation = true;
}

// Frame no longer runs to release the cursor once the component is disabled.
void CockpitCamera::Disabled() { Input::LockCursor(false); }

void CockpitCamera::Frame() {
    const bool looking = Get<Camera>()->IsEnabled() && Time::Scale() > 0;
    // Taking the cursor moves it, which is no turn of the head.
    const bool wasLocked = Input::IsCursorLocked();
    Input::LockCursor(looking);
    if (!looking || !wasLocked) return;

    // Only the totals are zeroed. The recent angles remain, so the view glides back to the centre.
    if (Input::Held("CenterCamera")) rotationX.degrees = rotationY.degrees = 0;
    const Vec2 sensitivity = IsAiming() ? Vec2(aimSensitivityX, aimSensitivityY) : Vec2(defaultSensX, defaultSensY);
    const float yaw = rotationX.Turn(Input::Axis("Mouse X") * sensitivity.x, frameCounterX);
    float pitch = rotationY.Turn(Input::Axis("Mouse Y") * sensitivity.y, frameCounterY);
    if (std::abs(pitch) > 360) pitch -= 360 * Sign(pitch);
    // Rebuilding from the original rotation keeps rounding errors from adding up over the frames.
    Owner().SetLocalRotation(originalRotation * AngleAxis(yaw, Axis::Up) *
                             AngleAxis(Clamp(pitch, minimumY, maximumY), -Axis::Right));
    Shake();
}

// The ray stops at the first thing it meets, so an obstacle in front hides the tagged object. With
// the default distances, a hit at 12 metres keeps the normal sensitivity and one at 40 metres
// lowers it.
bool CockpitCamera::IsAiming() const {
    const auto hit = Physics::Raycast(Owner().Position(), Owner().Forward(), aimFarthestPoint);
    return hit && hit->object->tag == "Player" && hit->distance >= aimNearestPoint;
}

void CockpitCamera::Shake() {
    // At other times the camera's place belongs to the boost and to the rig's own shakes.
    if (cameraShakeCounter <= 0) return;
    // Each jolt starts from the current place, so the offsets wander until the last frame of the
    // shake puts the camera back.
    const Vec3 jolted = Owner().LocalPosition() + RandomJolt(cameraShakeCounter > 0.5f ? 0.015f : 0.01f);
    cameraShakeCounter -= Time::Delta();
    Owner().SetLocalPosition(cameraShakeCounter > 0 ? jolted : cameraOrigLocalPos);
}

}  // namespace talvoran
