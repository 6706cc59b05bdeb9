#pragma once

#include <optional>

#include "engine/scene/SceneSingle.h"
#include "game/presentation/camera/AirplaneCamera.h"

namespace talvoran {

class Cockpit;
class ShakeEffect;

/// The camera rig of a mission. It follows the player's body, leans into turns, and holds the chase, rear and cockpit
/// views.
class FollowAirplane : public Component, public SceneSingle<FollowAirplane> {
public:
    enum View { Chase, Rear, InCockpit };

    Ref<Object> target;          ///< the player's body unless set
    float distance = 10;         ///< metres behind the target
    float height = 2;            ///< metres above it
    float distDamping = 150;     ///< per second
    float rotationDamping = 10;  ///< per second
    Ref<Object> tiltObj;         ///< rests at a roll of 180 degrees
    Ref<Camera> cam1;            ///< chase
    Ref<Camera> cam2;            ///< rear
    Ref<Camera> arrowCam, cockpitCam;
    Ref<Object> skyCamTransf;
    int camIndx = Chase;

    const AirplaneCamera& CurrentCam() const { return airpCams[camIndx]; }
    void Switch() { SetCam(camIndx + 1); }
    /// An index out of range selects the chase view.
    void SetCam(int indx);
    void FrontCamera() { SetCam(Chase); }
    void RearCamera() { SetCam(Rear); }
    /// `time` is the boost's progress, 0 to 1.
    void SetAirplaneCamsFOV(float time);
    /// Once a second at most.
    void CameraShake(float seconds);
    void EnableArrowCam(bool enab);
    void SetCockpitActiveIfEnabled(bool val);

    /// Back to the chase view and to following, with the arrow camera off.
    void Reset();
    /// Leaves the rig at the origin for the closing shot.
    void EndMission();
    /// Looks at the wreck from afar.
    void PlayerDead();

    static void Describe(Type<FollowAirplane>& type);

private:
    void Created() override;
    void Started() override;
    void Step() override;
    void LateFrame() override;

    Vec3 PlaceBehindTarget() const;
    void CutToTarget();
    void DeactivateCockpit();
    void Lean();
    void Enter(int indx);
    void MatchFieldsOfView();
    // The rear view has no arrow to the target, and the sky turns round with it.
    void ActivateBackCam();
    void DeactivateBackCam();
    void RotateSkyCam();

    List<AirplaneCamera> airpCams;
    std::optional<AirplaneCamera> panelCam;
    Ref<Camera> skycam, uiCam;
    Ref<Cockpit> cockpit;
    Ref<ShakeEffect> shakeCam;
    bool cutToTarget = false;  ///< the rig is far from its place, which no frame should show
    float nextShakeTime = 0;
};

}  // namespace talvoran
