#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneSingle.h"
#include "game/core/Units.h"

namespace talvoran {

class Airplane;
class Body;

/// Flies the player's unseen physics body: always along its nose, turned by the stick, faster during a boost, and
/// on the easier missions thrown clear of the ground. `AirplaneMotion` carries the visible aircraft after it.
class MoverController : public Component, public SceneSingle<MoverController> {
public:
    enum class BoostStates { READY, BOOSTING, FADING, COOLDOWN };

    static inline Ref<Body> RigidbodyInstance;

    LayerMask altitudeMask;
    Asset<AudioClip> boostAudio;
    float minAltitudeBounce = 50;               ///< metres below which the aircraft is thrown up
    float addedAltitudeBounce = 55;             ///< metres
    float xAngleBounce = -15;                   ///< degrees of pitch afterwards
    float bounceDamageNormalizedEasy = 0.1f;    ///< share of the total life
    float bounceDamageNormalizedMedium = 0.2f;  ///< share of the total life
    bool ShouldCheckAltitude = false;           ///< ground avoidance is on

    float throttle = 0;                 ///< m/s, now
    float normalSpeed = 0;              ///< m/s
    float maxBoost = 0;                 ///< m/s
    float altitude = 0;                 ///< metres, as last measured; 0 over nothing
    float yaw = 0, pitch = 0, row = 0;  ///< the stick, -1 to 1: right, nose down, and roll to the right
    BoostStates boostState = BoostStates::READY;

    float Yaw() const { return yaw; }
    float Pitch() const { return pitch; }
    bool IsStart() const { return isStart; }
    /// While false, others carry the body.
    void SetIsStart(bool flying);
    void SetCruiseSpeed(float speed) { throttle = speed; }

    int AltitudeFt() const { return ToInt(altitude * 3.2808f); }
    int AltitudeM() const { return ToInt(altitude); }
    float AltitudeKM() const { return altitude * 0.001f; }
    int SpeedKnots() const { return Knots(throttle); }
    int SpeedKM() const { return ToInt(throttle * 3.6f); }
    float SpeedMs() const { return throttle; }
    static float NormalizedYawAngle(float angle) { return std::sin(angle * DegToRad); }

    /// Remembers the present pose as the one to which `ResetTransf` returns.
    void StoreStartTransf();
    void ResetTransf();
    /// Centres the stick.
    void ResetDirection();
    /// Takes over the player's control options.
    void CheckControls();

    void StartBoost();
    /// Letting go before the boost has run its course spares the cooldown.
    void StopBoost();
    bool IsBoosting() const { return boostState != BoostStates::READY; }
    void ResetBoost();
    /// The boost button of the simple control layout, which has no effect.
    void Boost() {}
    void CameraChanged();

    void ReactivateAltitudeMeasurement();
    /// Throws the aircraft clear of the ground, at the cost of some life.
    void ResetAltitude();
    /// Throws the aircraft clear of what it has hit.
    void Bounce(Vec3 pos);

    static void Describe(Type<MoverController>& type);

private:
    void Created() override;
    void Started() override;
    void Frame() override;
    void Step() override;

    void SteerSimple(float zRotation);
    void SteerAdvanced(float zRotation);
    void MeasureAltitude();
    Routine WatchAltitude();
    Routine BoostStart();
    Routine BoostFade();
    /// Shows the boost's progress, then speeds up (1) or slows down (-1) for one frame.
    void Accelerate(float direction);

    bool isStart = false;
    bool invertY = false;
    bool advancedControl = false;
    bool groundBelow = false;
    int easing = 1;           ///< units per second at which a released stick returns
    float agility = 0;        ///< degrees per second
    float boostTime = 0;      ///< seconds
    float boostCooldown = 0;  ///< seconds
    float boostAccel = 0;     ///< m/s²
    float lastThrottle = 0;   ///< m/s when the boost began
    Vec3 startPos;
    Quat startRot;
    Ref<Airplane> airplane;
    Ref<Body> body;
};

}  // namespace talvoran
