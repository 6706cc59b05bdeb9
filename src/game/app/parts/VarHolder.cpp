/*
 * Registers the two number lists. With only two floats given, the vector's third component is 0.
 */
#include "game/app/parts/VarHolder.h"

#include "engine/scene/Type.h"

namespace talvoran {

void VarHolder::Describe(Type<VarHolder>& type) { type.Field<&VarHolder::intVal>().Field<&VarHolder::floatVal>(); }
TALVORAN_COMPONENT(VarHolder);

}  // namespace talvoran
