#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

class Airplane;

/// Shows a copy of an aircraft that nobody flies, for cut scenes and take-off runs.
class DummyAirplane : public Component {
public:
    bool usePlayerSelected = false;
    bool instantiateAtStart = false;
    bool useIDIfFirstTime = false;  ///< a first-time player sees `customPlaneId`
    bool activateBoost = false;
    bool useTemplateOffset = false;
    bool showLandingGears = false;
    bool animateLandingGears = false;
    float landingGearsAnimTime = 0;  ///< seconds
    int customPlaneId = 0;           ///< also stands in for an unknown id
    Vec3 positionOffset;             ///< metres
    Vec3 rotationOffset;             ///< degrees
    Ref<Airplane> airplane;

    void Instantiate();
    void InstantiateByID(int id);
    void ShowAnimatedLandingGears();
    void SetTransformAndParent(Ref<Object> reference);
    void ShowBoost(bool show);
    void ShowTrail(bool show);

    // No model has moving control surfaces.
    void SetMovablePartsYawPitch(float /*yaw*/, float /*pitch*/) {}
    void SetMovablePartsDir(Vec3 /*dir*/, float /*intencity*/) {}
    void SetMovablePartsRelativeDir(Vec3 /*dir*/, float /*intencity*/) {}

    static void Describe(Type<DummyAirplane>& type);

private:
    void Started() override;
};

}  // namespace talvoran
