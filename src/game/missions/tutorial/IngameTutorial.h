#pragma once

#include "engine/scene/SceneSingle.h"
#include "game/missions/tutorial/TutorialProgress.h"
#include "game/missions/tutorial/TutorialSteps.h"

namespace talvoran {

/// Frames the tutorial: a throw-away profile is current from its scene's creation until it is finished or left.
class IngameTutorial : public Component, public SceneSingle<IngameTutorial> {
public:
    Event<> onSetup, onStart, onFinished;
    Ref<Tutorial::WaitForActionEvents> actionEvents;
    bool beginOnStart = false;
    float waitBeforeStart = 0;  ///< seconds

    static bool IsPlayerFirstTime() { return TutorialProgress::IsPlayerFirstTime(); }
    /// For every way out of an unfinished tutorial.
    static void PlayerSkipedTutorial();

    void Begin();
    void Finished();

    static void Describe(Type<IngameTutorial>& type);

private:
    void Created() override;
    void Started() override;
};

}  // namespace talvoran
