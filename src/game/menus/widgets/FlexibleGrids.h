#pragma once

#include "engine/ui/canvas/Layout.h"

namespace talvoran {

/// A grid with a fixed number of columns or rows, whose cells fill its rectangle.
class FlexibleCellSizeGridLayoutGroup : public GridLayout {
public:
    void Arrange(int axis) override;

private:
    /// The size of a cell, given the one that would fill the rectangle.
    virtual Vec2 Shape(Vec2 filling) const { return filling; }
};

/// The same with cells of one shape, which fill only the side whose count is fixed.
class FlexibleCellSizeWithAspectGridLayoutGroup : public FlexibleCellSizeGridLayoutGroup {
public:
    float Aspect = 1;  ///< width over height

    static void Describe(Type<FlexibleCellSizeWithAspectGridLayoutGroup>& type);

private:
    Vec2 Shape(Vec2 filling) const override;
};

}  // namespace talvoran
