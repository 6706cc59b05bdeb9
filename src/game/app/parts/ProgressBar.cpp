/*
 * Registers the bar, whose Begin writes the given progress unclamped into the image's fill amount.
 */
#include "game/app/parts/ProgressBar.h"

#include "engine/scene/Type.h"

namespace talvoran {

void ProgressBar::Describe(Type<ProgressBar>& type) {
    type.Field<&ProgressBar::imgBar>().Operation("Begin", &ProgressBar::Begin);
}
TALVORAN_COMPONENT(ProgressBar);

}  // namespace talvoran
