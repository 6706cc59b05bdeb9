#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

class Text;

/// The clock of a mission that is won by holding out. It stays hidden in all others.
class TimerManager : public Component {
public:
    Ref<Object> _timerUI;
    Ref<Text> _timerCountText;

    static void Describe(Type<TimerManager>& type);

private:
    void Started() override;
    void UpdateTextUI();
    Routine UpdateTimerRoutine();

    int _timer = 0;  ///< seconds left
};

}  // namespace talvoran
