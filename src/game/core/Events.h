#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Event.h"

namespace talvoran {

using FloatEvent = Event<float>;
using IntEvent = Event<int>;
using Vec3Event = Event<Vec3>;

}  // namespace talvoran
