#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

/// Takes an object from one scale to another, once or back and forth. It is enabled only during a run.
class SimpleScale : public Component {
public:
    Vec3 startScale{1}, endScale{1};
    float totalTime = 1;  ///< seconds
    bool loop = false;
    bool runOnStart = false;
    bool inverted = false;
    Ref<Object> target;  ///< its own object unless set

    void Scale();

    static void Describe(Type<SimpleScale>& type);

private:
    void Created() override;
    void Started() override;
    void Frame() override;

    float currTime = 0;
};

}  // namespace talvoran
