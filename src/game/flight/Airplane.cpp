#include "game/flight/Airplane.h"

#include "engine/scene/Type.h"

namespace talvoran {

TALVORAN_COMPONENT(Airplane);

}  // namespace talvoran
