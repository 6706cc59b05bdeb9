#include "game/app/parts/VarHolder.h"

#include "engine/scene/Type.h"

namespace talvoran {

void VarHolder::Describe(Type<VarHolder>& type) {
    type.Field("intVal", &VarHolder::intVal).Field("floatVal", &VarHolder::floatVal);
}
TALVORAN_COMPONENT(VarHolder);

}  // namespace talvoran
