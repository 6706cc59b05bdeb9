#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

class Camera;

/// The inside of an aircraft. It stands apart at the world's origin, where its own camera draws it over the view from
/// the pilot's seat, and sways with the stick.
class Cockpit : public Component {
public:
    Ref<Object> camPos;       ///< the pilot's eye
    Ref<Object> panelTransf;  ///< what sways
    Ref<Camera> panelCam;
    Vec3 panelMovement;  ///< degrees of sway at full stick: x for pitch, z for yaw
    Vec3 fovAdjust;      ///< metres that the pilot's eye moves at full boost

    /// Seats the camera in the aircraft, and takes the cockpit out of it.
    void SetCam(Ref<Camera> camera);
    void ActivatePanel(bool activate);

    static void Describe(Type<Cockpit>& type);

private:
    void Frame() override;
    void LateFrame() override;

    Ref<Camera> cam;
};

}  // namespace talvoran
