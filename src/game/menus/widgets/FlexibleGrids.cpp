/*
 * Derives the cell size of a grid from its rectangle, so that a fixed number of columns or rows
 * fills it. Arrange works this out once, on axis 0, lets the virtual Shape adjust it, and leaves
 * the placing to GridLayout.
 */
#include "game/menus/widgets/FlexibleGrids.h"

#include "engine/scene/Type.h"

namespace talvoran {

TALVORAN_COMPONENT(FlexibleCellSizeGridLayoutGroup);

void FlexibleCellSizeGridLayoutGroup::Arrange(int axis) {
    if (axis == 0 && constraint != Constraint::Flexible) {
        const int fixed = std::max(constraintCount, 1);
        // Rounds up and stays at least 1: 7 items in 3 columns give (7 + 2) / 3 = 3 rows.
        const int other = std::max((Items().Count() + fixed - 1) / fixed, 1);
        const Vec2 cells = constraint == Constraint::FixedColumnCount ? Vec2(fixed, other) : Vec2(other, fixed);
        cellSize = Shape((Room() - spacing * (cells - 1.f)) / cells);
    }
    GridLayout::Arrange(axis);
}

void FlexibleCellSizeWithAspectGridLayoutGroup::Describe(Type<FlexibleCellSizeWithAspectGridLayoutGroup>& type) {
    type.Base<GridLayout>().Field<&FlexibleCellSizeWithAspectGridLayoutGroup::Aspect>();
}
TALVORAN_COMPONENT(FlexibleCellSizeWithAspectGridLayoutGroup);

Vec2 FlexibleCellSizeWithAspectGridLayoutGroup::Shape(Vec2 filling) const {
    return constraint == Constraint::FixedColumnCount ? Vec2(filling.x, filling.x / Aspect)
                                                      : Vec2(filling.y * Aspect, filling.y);
}

}  // namespace talvoran
