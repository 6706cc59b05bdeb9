/*
 * Registers the fields and the operation that a kind of graphic takes over by naming this type as
 * its base.
 */
#include "engine/ui/canvas/Graphic.h"

#include "engine/scene/Type.h"

namespace talvoran {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field<&Graphic::color>().Field<&Graphic::tint>().Field<&Graphic::takesPointer>().Operation("SetAlpha",
                                                                                                    &Graphic::SetAlpha);
}

}  // namespace talvoran
