#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace talvoran {

class Animator;

/// Attaches an object to a parent, at that parent's own place.
class SetParentAndPosition : public Component {
public:
    Ref<Object> transf, parent;

    void SetPosition();

    static void Describe(Type<SetParentAndPosition>& type);
};

/// Moves an object to where another one is.
class SetPositionToTarget : public Component {
public:
    Ref<Object> target, transf;
    bool copyRotation = false;

    void SetTarget(Ref<Object> newTarget) { target = newTarget; }
    void MoveToPosition();

    static void Describe(Type<SetPositionToTarget>& type);
};

/// Marks the hint that shows how to steer by touch.
class TutTouchMove : public Component {};

/// Plays a clip between two events.
class Cutscene : public Component {
public:
    struct AnimSequence {
        Ref<Animator> animator;
        std::string clipName;

        void Play() const;

        static void Describe(Type<AnimSequence>& type);
    };

    AnimSequence startAnim;
    Event<> onBegin, onEnd;
    bool useWaitTimeToFinish = false;  ///< otherwise the scene calls `Finished`
    float waitTime = 0;                ///< seconds

    void Begin();
    void Finished();

    static void Describe(Type<Cutscene>& type);

private:
    Routine WaitToFinish();
};

}  // namespace talvoran
