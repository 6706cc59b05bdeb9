#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

/// Numbers that a designer attaches to an object. What is missing reads as 0.
class VarHolder : public Component {
public:
    List<int> intVal;
    List<float> floatVal;

    int getSingleInt() const { return intVal.empty() ? 0 : intVal[0]; }
    float getSingleFloat() const { return FloatAt(0); }
    Vec3 getFloatAsVector3() const { return {FloatAt(0), FloatAt(1), FloatAt(2)}; }

    static void Describe(Type<VarHolder>& type);

private:
    float FloatAt(int index) const { return floatVal.HasIndex(index) ? floatVal[index] : 0; }
};

}  // namespace talvoran
