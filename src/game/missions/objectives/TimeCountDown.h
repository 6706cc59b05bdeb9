#pragma once

#include "engine/scene/SceneSingle.h"

namespace talvoran {

class Mission;
class SpriteText;

/// A mission's time limit. It blinks through its last minute, and fails the mission when it has run out.
class TimeCountDown : public Component, public SceneSingle<TimeCountDown> {
public:
    int minutes = 0;
    int seconds = 0;
    Ref<Mission> mission;

    void Reset();
    void Disable();
    void SetState(bool idHidde);

    static void Describe(Type<TimeCountDown>& type);

private:
    void Created() override { (void)RegisterOrDestroy(); }
    void Started() override { Reset(); }
    Routine CountDown();

    Ref<SpriteText> text;
};

}  // namespace talvoran
