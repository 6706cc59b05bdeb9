#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace talvoran {

/// Switches its object off once it has fallen below a height.
class DisableOnHeight : public Component {
public:
    float height = 0;  ///< metres

    static void Describe(Type<DisableOnHeight>& type);

private:
    void Frame() override;
};

/// Puts an object, by default its own, at a local position when called.
class SetPoisition : public Component {
public:
    Ref<Object> target;
    Vec3 position;

    void SetPosition();

    static void Describe(Type<SetPoisition>& type);
};

/// Reports each frame in which its object has moved, turned, grown or changed parents.
class TransformTracker : public Component {
public:
    std::string Id;
    Event<std::string, Ref<Object>> OnTransformChanged;

    static void Describe(Type<TransformTracker>& type);

private:
    void Started() override { seenVersion = Owner().PoseVersion(); }
    void Frame() override;

    unsigned seenVersion = 0;
};

}  // namespace talvoran
