#include "engine/ui/canvas/Graphic.h"

#include "engine/scene/Type.h"

namespace talvoran {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::color)
        .Field("tint", &Graphic::tint)
        .Field("takesPointer", &Graphic::takesPointer)
        .Operation("SetAlpha", &Graphic::SetAlpha);
}

}  // namespace talvoran
