#pragma once

#include "engine/ui/canvas/UiRect.h"

namespace talvoran {

/// Sets rectangles after each frame's updates, for as long as it runs; then they stay as they are. All widths are
/// settled, from the top of the tree down, before any height. An `axis` is 0 for x and 1 for y.
class Layout : public Component {
public:
    /// Lays out the object and all below it without waiting for the end of the frame.
    static void RebuildNow(Object& object);

    virtual void Arrange(int axis) = 0;

protected:
    void Enabled() override;
    void Disabled() override;
};

/// What its object asks of the layout above it.
class LayoutElement : public Component {
public:
    Vec2 preferredSize{-1, -1};  ///< negative: ask the text or the layout on the object
    Vec2 minSize{-1, -1};  ///< what it asks for at least, where it asks the text or the layout; negative: no floor
    Vec2 flexible;         ///< its weight when spare room is shared out
    bool ignoreLayout = false;

    static void Describe(Type<LayoutElement>& type);
};

/// Arranges the active children of its object, anchoring them at its top left.
class LayoutGroup : public Layout {
public:
    Insets padding;
    Anchor alignment = Anchor::TopLeft;

    /// What the children need, with the padding.
    virtual float PreferredLength(int axis) const = 0;

    static void Describe(Type<LayoutGroup>& type);

protected:
    List<Ref<UiRect>> Items() const;
    /// The size of its own rectangle within the padding.
    Vec2 Room() const;
    /// From the left or top edge to where something of that length is aligned.
    float Start(int axis, float length) const;
};

/// Children side by side, or one below the other.
class LineLayout : public LayoutGroup {
public:
    float spacing = 0;
    /// Along the line, a controlled child gets its preferred length and its share of what is spare or lacking; across
    /// the line it fills the room. Otherwise children keep their own size.
    bool controlWidth = false;
    bool controlHeight = false;
    bool equalShares = false;  ///< controlled children are all equally long

    void Arrange(int axis) override;
    float PreferredLength(int axis) const override;

    static void Describe(Type<LineLayout>& type);

protected:
    explicit LineLayout(int along) : along(along) {}

private:
    struct Claim {
        float length = 0, grow = 0, shrink = 0;
    };
    Claim ClaimOf(const UiRect& item, int axis) const;
    bool Controls(int axis) const { return axis == 0 ? controlWidth : controlHeight; }

    int along;
};

class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Children in equal cells, row by row.
class GridLayout : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Arrange(int axis) override;
    float PreferredLength(int axis) const override;

    static void Describe(Type<GridLayout>& type);

private:
    /// The number of columns (axis 0) or rows.
    int CellCount(int axis) const;
};

/// Sizes its own rectangle to the text or the layout group on its object.
class ContentFitter : public Layout {
public:
    bool width = false;
    bool height = false;

    void Arrange(int axis) override;

    static void Describe(Type<ContentFitter>& type);
};

/// Keeps its rectangle, a child of the canvas, within the part of the screen that nothing hides.
class SafeAreaLayoutGroup : public Layout {
public:
    void Arrange(int axis) override;
};

}  // namespace talvoran
