#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace talvoran {

/// Carries its object from the pose in which it was created to that of a target, and tells when it is there.
class FollowTargetLerp : public Component {
public:
    using Arrived = Callback;

    Ref<Object> target;
    float moveSpeed = 0, rotationSpeed = 0;  ///< shares of the way per second

    /// Goes on from the progress made so far.
    void SetTarget(Ref<Object> tgtPos, Arrived callback);
    void Follow();
    void Follow(Arrived callback);
    void ResetTransform();
    void ResetLocalTransform();

    static void Describe(Type<FollowTargetLerp>& type);

private:
    void Created() override;
    void Frame() override;

    Arrived onArrival;
    Pose start, startLocal;
    bool follow = false;
    float tMove = 0, tRot = 0;
};

}  // namespace talvoran
