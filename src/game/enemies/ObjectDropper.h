#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

/// Carries hidden copies of a template, and on request releases them one by one with a push.
class ObjectDropper : public Component {
public:
    Ref<Object> objPref;  ///< with a `Body`
    int totalObjs = 0;
    float speed = 1;         ///< m/s
    float dropInterval = 1;  ///< seconds
    bool randomDirection = false;
    Vec3 direction = Axis::Up;  ///< in the dropped object's own axes
    Vec3 minDir = Axis::Up, maxDir = Axis::Up;
    Ref<Object> startRef;

    void Drop();

    static void Describe(Type<ObjectDropper>& type);

private:
    void Started() override;
    Routine Dropping();

    List<Ref<Object>> objects;
};

/// Things that ride along hidden until they are dropped.
namespace Payload {
List<Ref<Object>> Load(Ref<Object> pref, int count, Vec3 position, Quat rotation, Ref<Object> carrier);
/// `push` is in m/s, in the object's own axes.
void Release(Object& object, Vec3 push);
}  // namespace Payload

}  // namespace talvoran
