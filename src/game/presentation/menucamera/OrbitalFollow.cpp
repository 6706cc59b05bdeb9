/*
 * Turns mouse movement into a heading and a pitch, and puts the object on a sphere around its
 * target. Step and Frame both lead to Orbit, and useFixedUpdate decides which of the two runs it.
 * Orbit adds the mouse axes, folds the angles, limits the pitch and only then places the object,
 * so the position follows from the two stored angles.
 */
#include "game/presentation/menucamera/OrbitalFollow.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/Type.h"

namespace talvoran {

void OrbitalFollow::Describe(Type<OrbitalFollow>& type) {
    type.Field<&OrbitalFollow::target>()
        .Field<&OrbitalFollow::lookAtTarget>()
        .Field<&OrbitalFollow::useFixedUpdate>()
        .Field<&OrbitalFollow::speed>()
        .Field<&OrbitalFollow::distance>()
        .Field<&OrbitalFollow::startHeading>()
        .Field<&OrbitalFollow::startPitch>()
        .Field<&OrbitalFollow::minPitch>()
        .Field<&OrbitalFollow::maxPitch>()
        .Operation("SetPosition", &OrbitalFollow::SetPosition);
}
TALVORAN_COMPONENT(OrbitalFollow);

void OrbitalFollow::Started() {
    if (!target) return;
    heading = startHeading * DegToRad;
    pitch = startPitch * DegToRad;
}

void OrbitalFollow::Step() {
    if (useFixedUpdate) Orbit();
}

void OrbitalFollow::Frame() {
    if (!useFixedUpdate) Orbit();
}

void OrbitalFollow::Orbit() {
    if (!target) return;
    heading += Input::Axis("Mouse X") * speed;
    pitch += Input::Axis("Mouse Y") * speed;
    // Folding comes before clamping, so the limits meet a pitch that is already within a quarter
    // turn.
    Canonize();
    ClampToConstraints();
    SetPosition();
    if (lookAtTarget) Owner().LookAt(target->Position());
}

void OrbitalFollow::SetPosition() { Owner().SetPosition(target->Position() + GetCartesianPosition()); }

Vec3 OrbitalFollow::GetCartesianPosition() const {
    return distance * Vec3(std::cos(pitch) * std::sin(heading), -std::sin(pitch), std::cos(pitch) * std::cos(heading));
}

void OrbitalFollow::Canonize() {
    if (distance == 0) {
        heading = pitch = 0;
        return;
    }
    if (distance < 0) {
        distance = -distance;
        heading += Pi;
        pitch = -pitch;
    }
    // Past a pole the same point is reached from the other side: a pitch of 100 degrees is shifted
    // to 190, which is over 180, so the heading turns by half a circle and the pitch ends at 270 -
    // 190 = 80.
    if (std::abs(pitch) > PIOVERTWO) {
        pitch = Repeat(pitch + PIOVERTWO, TWOPI);
        if (pitch > Pi) {
            heading += Pi;
            pitch = 3 * PIOVERTWO - pitch;
        } else {
            pitch -= PIOVERTWO;
        }
    }
    constexpr float AtThePole = 1.5706393f;
    // This close to a pole cos(pitch) is almost zero, so the heading hardly moves the point.
    if (std::abs(pitch) >= AtThePole)
        heading = 0;
    else if (std::abs(heading) > Pi)
        heading = Repeat(heading + Pi, TWOPI) - Pi;
}

}  // namespace talvoran
