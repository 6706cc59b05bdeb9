#pragma once

#include "engine/scene/Object.h"

namespace talvoran {

/// What the scene's lock-on holds for a guided weapon: the locks of `LockTarget`, or, when it holds none and the scene
/// also carries the older `EnemyLabel`, the targets of that one once its marker has settled. So a mission whose enemies
/// jam the newer lock-on can be flown with the older one.
namespace LockOn {
/// The target of a single missile, or none.
Ref<Object> MainTarget();
/// The targets that a multi-missile shares out, the main one first.
List<Ref<Object>> Targets();
}  // namespace LockOn

}  // namespace talvoran
