/*
 * Turns a globe through two nested objects: the pivot tilts and its child spins. Frame picks one
 * motion at a time: a finger's drag, a spin that runs down, or a turn towards a target point, with
 * the spin going before the turn. CenterPosition sets up that turn, and a drag calls it off.
 */
#include "game/menus/globe/RotateDragSphere.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"

namespace talvoran {

void RotateDragSphere::Describe(Type<RotateDragSphere>& type) {
    type.Field<&RotateDragSphere::childObj>()
        .Field<&RotateDragSphere::rotSpeed>()
        .Field<&RotateDragSphere::inertia>()
        .Field<&RotateDragSphere::centerSpeed>()
        .Field<&RotateDragSphere::ignoreInput>()
        .Operation("SetIgnoreInput", &RotateDragSphere::SetIgnoreInput)
        .Operation("StopRotation", &RotateDragSphere::StopRotation);
}
TALVORAN_COMPONENT(RotateDragSphere);

void RotateDragSphere::CenterPosition(Vec3 cenPos, Ref<Object> point) {
    targetScrnPos = cenPos;
    target = point;
    rotate = false;
    center = true;
    StartRoutine("LockCenter", LockCenter());
}

Routine RotateDragSphere::LockCenter() {
    lockCenter = true;
    co_await Seconds(0.5f);
    lockCenter = false;
}

void RotateDragSphere::Rotate(float x, float y) {
    Pivot().Rotate(AngleAxis(y, Axis::Right), Space::World);
    childObj->Rotate(AngleAxis(-x, Axis::Up));
}

void RotateDragSphere::Frame() {
    const auto touches = Input::Touches();
    // While the lock holds, a touch counts as none, so the turn goes on under the finger.
    // Otherwise a resting finger halts it without ending it.
    if (ignoreInput || lockCenter || touches.empty()) {
        if (rotate)
            Spin();
        else if (center && target)
            TurnToSpot();
    } else if (touches[0].phase == TouchPhase::Moved) {
        center = false;
        Drag();
    } else if (touches[0].phase == TouchPhase::Began) {
        rotate = false;
    }
    if (Input::Pressed(Key::T)) {
        rotate = true;
        inertiaX = inertiaY = inertia;
    }
}

void RotateDragSphere::Drag() {
    Rotate(Input::Axis("Mouse X") * rotSpeed, Input::Axis("Mouse Y") * rotSpeed);
    const float tilt = Pivot().Euler().x;
    // Angles are taken as 0 to 360: a tilt of 60 goes back to 55, and one of -60 reads 300 and
    // goes to 304.
    if (tilt > 55 && tilt < 180) Pivot().SetEuler({55, 0, 0});
    if (tilt > 270 && tilt < 305) Pivot().SetEuler({304, 0, 0});
}

void RotateDragSphere::Spin() {
    Rotate(inertiaX, inertiaY);
    if (const float tilt = Pivot().Euler().x; tilt > 45 && tilt < 305)
        Pivot().SetEuler({inertiaY >= 0 ? 45 : 305, 0, 0});
    // From an `inertia` of 2 a speed falls to 0.5 in three quarters of a second, which ends the
    // spin.
    for (float* speed : {&inertiaX, &inertiaY}) *speed += (*speed > 0 ? -inertia : inertia) * Time::Delta();
    if (std::abs(inertiaX) < 0.5f && std::abs(inertiaY) < 0.5f) rotate = false;
}

void RotateDragSphere::TurnToSpot() {
    const Vec2 gap = Vec2(targetScrnPos) - Vec2(Camera::Main()->WorldToScreen(target->Position()));
    // A long frame on a large screen would otherwise throw the point past its spot, further each time.
    const float pixelsPerDegree = Screen::Size().y * DegToRad;
    // At a height of 1080 a degree counts as about 18.85 pixels, so a gap of 377 turns the globe
    // by 20 degrees at most in one frame.
    const Vec2 turn = gap * std::min(centerSpeed * Time::Delta(), 1 / pixelsPerDegree);
    Rotate(turn.x, turn.y);
    // The z counts too, so the turn can end only if the caller gives one of less than 1.
    if (Length(Vec3(gap, targetScrnPos.z)) < 1) center = false;
}

}  // namespace talvoran
