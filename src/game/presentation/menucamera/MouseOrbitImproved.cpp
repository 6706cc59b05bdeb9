/*
 * Keeps an object on a sphere around a target. Touches and the idle drift change the yaw, the
 * pitch and the distance, and LateFrame derives the whole pose from these three. A rotation set
 * directly has to be read back with ReadAngles, or the next LateFrame overwrites it.
 */
#include "game/presentation/menucamera/MouseOrbitImproved.h"

#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/scene/Type.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"
#include "game/app/Utilities.h"

namespace talvoran {

void MouseOrbitImproved::Describe(Type<MouseOrbitImproved>& type) {
    type.Field<&MouseOrbitImproved::target>()
        .Field<&MouseOrbitImproved::distance>()
        .Field<&MouseOrbitImproved::xSpeed>()
        .Field<&MouseOrbitImproved::ySpeed>()
        .Field<&MouseOrbitImproved::xAutoSpeed>()
        .Field<&MouseOrbitImproved::yMinLimit>()
        .Field<&MouseOrbitImproved::yMaxLimit>()
        .Field<&MouseOrbitImproved::distanceMin>()
        .Field<&MouseOrbitImproved::distanceMax>()
        .Field<&MouseOrbitImproved::useLimitArea>()
        .Field<&MouseOrbitImproved::limitAreaProp>()
        .Operation("ResetTransform", &MouseOrbitImproved::ResetTransform);
}
TALVORAN_COMPONENT(MouseOrbitImproved);

void MouseOrbitImproved::Created() {
    startRotation = Owner().Rotation();
    startPosition = Owner().Position();
}

void MouseOrbitImproved::Started() {
    ReadAngles();
    // Physics could otherwise turn the object against the angles kept here.
    if (const Ref<Body> body = Get<Body>()) body->freezeRotation = true;
    limitArea = RectUtility::PropToRect(limitAreaProp);
    // Flips the area to count from the bottom: on a screen 1000 high, y 100 with height 300
    // becomes y 600.
    limitArea.y = Screen::Size().y - limitArea.height - limitArea.y;
}

// The zoomed distance is kept, and LateFrame places the object by it again if there is a target.
void MouseOrbitImproved::ResetTransform() {
    Owner().SetRotation(startRotation);
    Owner().SetPosition(startPosition);
    ReadAngles();
}

void MouseOrbitImproved::ReadAngles() {
    x = Owner().Euler().y;
    y = Owner().Euler().x;
}

// Takes off a single turn at most, so 370 becomes 10 before the limits apply.
float MouseOrbitImproved::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return Clamp(angle, min, max);
}

void MouseOrbitImproved::LateFrame() {
    if (!target) return;
    // With the pointer outside the limit area FollowTouches isn't called at all, so the drift goes
    // on.
    const bool cancelAutoRotate = (!useLimitArea || limitArea.Contains(Input::PointerPosition())) && FollowTouches();
    if (!cancelAutoRotate) x += xAutoSpeed * distance * Time::Delta();
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    const Quat rotation = Euler(y, x, 0);
    Owner().SetRotation(rotation);
    // Stepping back along the view's own forward axis keeps the target in the centre.
    Owner().SetPosition(target->Position() + rotation * Vec3(0, 0, -distance));
}

bool MouseOrbitImproved::FollowTouches() {
    const auto touches = Input::Touches();
    if (touches.size() >= 2) {
        const auto either = [&](TouchPhase phase) { return touches[0].phase == phase || touches[1].phase == phase; };
        const float sizePinch = SqrLength(touches[0].position - touches[1].position);
        if (either(TouchPhase::Began)) {
            // Only notes the size, so that a new pinch starts without a jump.
            lastSizePinch = sizePinch;
        } else if (either(TouchPhase::Moved) && sizePinch > 10) {
            // The sizes are squared: fingers going from 100 to 200 pixels apart in a frame of 0.02
            // seconds bring the camera 0.6 metres closer.
            distance = Clamp(distance + (lastSizePinch - sizePinch) * Time::Delta() * 0.001f, distanceMin, distanceMax);
            lastSizePinch = sizePinch;
        }
        // Two resting fingers also stop the drift, while a single resting one doesn't.
        return true;
    }
    if (touches.empty() || touches[0].phase != TouchPhase::Moved) return false;
    const Vec2 share = touches[0].movement / Screen::Size();
    // Yaw grows with the distance and pitch doesn't: at the defaults, a drag over a tenth of the
    // screen in 0.02 seconds turns 1.2 degrees sideways but 0.24 up or down.
    x += Time::Delta() * distance * xSpeed * share.x;
    y -= Time::Delta() * ySpeed * share.y;
    return true;
}

}  // namespace talvoran
