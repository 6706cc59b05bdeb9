#pragma once

#include "engine/ui/canvas/Image.h"

namespace talvoran {

class Text;

/// A ring, its picture, of which a share is drawn clockwise from the top.
class CircleArcGraphic : public Image {
public:
    CircleArcGraphic() { fill = Fill::Clockwise; }

    float FillPercent() const { return fillAmount; }
    void SetFillPercent(float share) { fillAmount = Clamp01(share); }

    static void Describe(Type<CircleArcGraphic>& type);
};

/// Counts whole seconds of game time down within a shrinking ring.
class RadialTimer : public Component {
public:
    Ref<Text> _timerText;
    Ref<CircleArcGraphic> _timerFill;
    int Duration = 6;  ///< seconds
    bool StartTimerOnEnable = true;
    Event<> OnTimeout;

    void StartTimer();
    void StopTimer() { countdown.Stop(); }

    static void Describe(Type<RadialTimer>& type);

private:
    void Enabled() override;
    void Disabled() override { StopTimer(); }
    Routine CountDown();

    RoutineHandle countdown;
};

}  // namespace talvoran
