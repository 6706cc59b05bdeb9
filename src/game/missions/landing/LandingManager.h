#pragma once

#include <string>

#include "engine/animation/Easing.h"
#include "engine/scene/SceneSingle.h"

namespace talvoran {

class AirplaneMetadata;
class BezierSpline;
class DistanceNorm;
class InstantiateTemplateAlongSplineRuntime;
class PenaltyWindow;
class ScoreWindow;
class SplinePathFollower;
class SplineSelector;
class WaypointFreeFlight;

/// Runs a landing scene in place of a mission. It lays gates along an approach that ends on the runway; straying or
/// crashing costs part of the bonus and starts the approach over, and the last gate pays what is left.
class LandingManager : public Component, public SceneSingle<LandingManager> {
public:
    bool getChildTransfs = false;  ///< takes the gates from the children of `parentWaypointTransf`
    bool invertOrder = false;      ///< those children come in flying order
    Ref<Object> parentWaypointTransf;
    List<Ref<WaypointFreeFlight>> waypoints;  ///< the runway's first
    Ref<Object> triggerTransf;                ///< kept 200 m beyond the last gate passed
    Ref<SplineSelector> splineSelector;
    Ref<InstantiateTemplateAlongSplineRuntime> instantiator;
    Ref<SplinePathFollower> pathFollower;
    Ref<DistanceNorm> distanceGauge;
    Ref<ScoreWindow> scoreWindow;
    Ref<PenaltyWindow> penaltyWindow;
    Event<> onSetup, onIntro, onFinishedIntro, onWaypointReached, onCleared, onFinished, onLeftPath, onEngageAutoPilot;

    int activeWpts = 10;        ///< gates shown ahead
    int landingBonus = 100000;  ///< for an attempt without a reward
    int penalty = 10000;
    float bonusPercentage = 0.3f;  ///< the share of the attempt's reward that the bonus starts at
    float airplaneSpeed = 150;     ///< m/s
    float airplaneEndSpeed = 70;   ///< m/s on the runway, with `reduceSpeedOverDistance`
    bool reduceSpeedOverDistance = false;
    Easing easingFunc = Easing::Linear;
    float bgMusicVolume = 0.7f;

    // These act only with --developer.
    bool skipIntro = false;
    bool debugSpline = false;
    int splineDebugIndex = 0;

    /// True in take-off scenes too.
    static bool IsLandingScene() { return static_cast<bool>(instance); }
    static std::string GetLandingSceneForAirplane(const AirplaneMetadata& airplane);
    static std::string GetTakeOffSceneForAirplane(const AirplaneMetadata& airplane);

    virtual void SetupAndStart();
    /// The scene calls this when its intro ends.
    virtual void FinishedIntro();
    /// Starts the approach over.
    virtual void Reset();
    virtual void Finish();
    void EngageAutoPilot();
    void AirplaneLeftArea();
    void AirplaneExploded();
    void ReachedFinal();

    int GetCurrentScore() const { return currentScore; }
    std::string GetFinalBonusAsStr() const;
    static std::string GetDifficultyAsString();
    float GetPathDistance() const;

    static void Describe(Type<LandingManager>& type);

protected:
    bool SkipsIntro() const;
    void SetMusicVolume() const;

private:
    void Created() override { (void)RegisterOrDestroy(); }
    void Started() override;

    Routine WaitAndSetup();
    void SetupWaypoints();
    void SetAirplaneStartPos();
    void StartLandingPath();
    Routine PathAnim();
    void PlaceTrigger(const Object& gate, float ahead);
    void WaypointReached(Ref<WaypointFreeFlight> wpt);
    void ReachedFinalWaypoint(Ref<WaypointFreeFlight> wpt);
    /// The player is still flying the approach, and has not crashed on it.
    bool CanBePenalised() const;
    /// Takes the penalty off the bonus, after showing both.
    void ApplyPenalty();

    Ref<BezierSpline> _spline;
    bool reachedFinal = false;
    bool autoPilotEngaged = false;
    int currWpts = 0;
    int currentScore = 0;
};

/// Runs a take-off scene: it leaves every step to the scene's wiring, and goes on to the mission.
class TakeOffManager : public LandingManager {
public:
    Event<> onReset;

    void SetupAndStart() override;
    void Intro() { onIntro(); }
    void FinishedIntro() override { onFinishedIntro(); }
    void Reset() override { onReset(); }
    void Finish() override;

    static void Describe(Type<TakeOffManager>& type);
};

}  // namespace talvoran
