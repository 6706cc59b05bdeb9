#pragma once

#include "engine/scene/SceneSingle.h"
#include "game/app/parts/Visibility.h"

namespace talvoran {

/// Switches a set of objects on or off, all together or one after another.
class SwitchObjectsActive : public Component {
public:
    List<Ref<Object>> objects;
    Event<> onActivate, onDectivate;
    bool disablePrevious = false;
    bool loop = false;
    int index = 0;  ///< the object that `SetNext` switches

    void SetActive(bool active);
    void SetNext(bool active);

    static void Describe(Type<SwitchObjectsActive>& type);
};

/// What belongs to play in a scene, so that a cut scene can put it aside.
class SetGameplayObjectsActive : public SwitchObjectsActive, public SceneSingle<SetGameplayObjectsActive> {
    void Created() override { RegisterIfFirst(); }
};

/// Shows one object of a sequence at a time.
class SetGOActiveSequenced : public Component {
public:
    Event<> onBegin, onNext, onEnd;
    List<Ref<Object>> objects;
    int startIndex = 0;

    void Begin();
    void Next();
    void SetAll(bool active) { SetAllActive(objects, active); }
    void Ended() { onEnd(); }

    static void Describe(Type<SetGOActiveSequenced>& type);

private:
    int index = 0;
};

}  // namespace talvoran
