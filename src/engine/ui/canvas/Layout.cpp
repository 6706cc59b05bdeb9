/*
 * Sizes and places rectangles once per layout phase, all widths first and then all heights, with
 * parents before their children. Wishes travel up: a group asks its items for their lengths, and
 * an item may answer through a nested group, which asks its own items in turn. Results travel
 * down: Arrange writes the spans of the children, whose own layouts then work within them. A
 * height may therefore rely on any width being settled, but not the other way round.
 */
#include "engine/ui/canvas/Layout.h"

#include <algorithm>
#include <optional>

#include "engine/scene/Phase.h"
#include "engine/scene/Type.h"
#include "engine/system/Screen.h"
#include "engine/ui/canvas/Text.h"

namespace talvoran {
namespace {

PerRun<List<Ref<Layout>>> layouts;

void ArrangeAll(const List<Ref<Layout>>& unsorted) {
    // A rectangle is sized by the layouts above it and by its own fitter before its children are arranged.
    std::vector<std::pair<int, Ref<Layout>>> sorted;
    for (const Ref<Layout>& layout : unsorted) {
        // Each ancestor adds 2 and a group adds 1, so a fitter on the root object has turn 0, a
        // group beside it 1, and the same pair on a child 2 and 3. A fitter has thus sized the
        // rectangle before the group on the same object divides it.
        int turn = layout.As<LayoutGroup>() ? 1 : 0;
        for (Ref<Object> above = layout->Owner().Parent(); above; above = above->Parent()) turn += 2;
        if (layout->IsRunning()) sorted.emplace_back(turn, layout);
    }
    std::ranges::stable_sort(sorted, {}, [](const auto& entry) { return entry.first; });
    for (const int axis : {0, 1})
        for (const auto& entry : sorted) Guard(entry.second.Get(), "layout", [&] { entry.second->Arrange(axis); });
}

const PhaseHook arranging(Phase::Layout, [] { ArrangeAll(*layouts); });

/// What the text or the layout group on the object asks for; nothing when neither has a wish.
std::optional<float> NaturalLengthOf(const Object& object, int axis) {
    // The group comes before the text, and answers by asking its own items, so one call can run
    // down a whole subtree.
    if (const auto group = object.Get<LayoutGroup>(); group && group->IsEnabled()) return group->PreferredLength(axis);
    if (const auto text = object.Get<Text>()) return axis == 0 ? text->PreferredWidth() : text->PreferredHeight();
    return std::nullopt;
}

/// Nothing when no component of the object has a wish.
std::optional<float> PreferredLengthOf(const Object& object, int axis) {
    const auto element = object.Get<LayoutElement>();
    // A preferred size wins outright, even when it is below the minimum. Otherwise the minimum is
    // a floor: a text 80 wide with a minimum of 100 asks for 100, and an object with no wish of
    // its own asks for just the minimum.
    if (element && element->preferredSize[axis] >= 0) return element->preferredSize[axis];
    const std::optional<float> natural = NaturalLengthOf(object, axis);
    if (element && element->minSize[axis] >= 0) return std::max(natural.value_or(0), element->minSize[axis]);
    return natural;
}

float Gaps(int count, float spacing) { return spacing * float(std::max(count - 1, 0)); }

}  // namespace

// Objects above this one are not arranged again, so their rectangles must already be right.
void Layout::RebuildNow(Object& object) { ArrangeAll(object.GetAllInChildren<Layout>()); }
void Layout::Enabled() { layouts->push_back(this); }
void Layout::Disabled() { layouts->Remove(this); }

List<Ref<UiRect>> LayoutGroup::Items() const {
    List<Ref<UiRect>> items;
    for (const Ref<Object>& child : Owner().Children()) {
        const Ref<LayoutElement> element = child->Get<LayoutElement>();
        // The child's own switch is asked, not whether it is active in the scene, so a group below
        // a hidden parent can still measure its items.
        if (child->IsActiveSelf() && !(element && element->ignoreLayout)) items.push_back(child->GetOrAdd<UiRect>());
    }
    return items;
}

Vec2 LayoutGroup::Room() const { return UiRect::PlacementOf(Owner()).rect.Size() - padding.Total(); }

float LayoutGroup::Start(int axis, float length) const {
    // What is left of the room is split by the anchor's fraction: with a room of 200, a length of
    // 120, a left padding of 10 and a fraction of 0.5, the start is 10 + 80 * 0.5 = 50. A length
    // greater than the room makes the remainder negative, so a centred line sticks out equally on
    // both sides.
    return (axis == 0 ? padding.left : padding.top) + (Room()[axis] - length) * AnchorPoint(alignment)[axis];
}

LineLayout::Claim LineLayout::ClaimOf(const UiRect& item, int axis) const {
    const Ref<ContentFitter> fitter = item.Get<ContentFitter>();
    const bool fitsItself = fitter && fitter->IsEnabled() && (axis == 0 ? fitter->width : fitter->height);
    if (!Controls(axis) && !fitsItself) return {item.Size()[axis]};

    const std::optional<float> preferred = PreferredLengthOf(item.Owner(), axis);
    // A child's fitter runs after this group, so the length it is about to set is used; the
    // current size would space the line by an outdated one.
    if (!Controls(axis)) return {preferred.value_or(item.Size()[axis])};
    // With no length and equal weights, the whole room after the gaps is divided evenly: 320 for
    // three children at spacing 10 gives 100 each.
    if (equalShares && axis == along) return {0, 1};
    const Ref<LayoutElement> element = item.Get<LayoutElement>();
    const float grow = element ? element->flexible[axis] : 0;
    // Shrinking is weighted by the preferred length, so each such child gives up the same
    // proportion of it.
    if (preferred) return {*preferred, grow, *preferred};
    // A growing child without a wish starts from 0, because its current size already contains the
    // share from an earlier pass.
    return {grow > 0 ? 0 : item.Size()[axis], grow};
}

void LineLayout::Arrange(int axis) {
    const List<Ref<UiRect>> items = Items();
    const float room = Room()[axis];
    if (axis != along) {
        for (const Ref<UiRect>& item : items) {
            const float length = Controls(axis) ? room : ClaimOf(*item, axis).length;
            item->SetSpan(axis, Start(axis, length), length);
        }
        return;
    }

    List<Claim> claims;
    Claim total{Gaps(items.Count(), spacing)};
    for (const Ref<UiRect>& item : items) {
        const Claim& claim = claims.emplace_back(ClaimOf(*item, axis));
        total = {total.length + claim.length, total.grow + claim.grow, total.shrink + claim.shrink};
    }
    // Negative when room is lacking, but bounded so that no preferred length shrinks below 0. For
    // a room of 200 and wishes of 150 and 100 without gaps, spare is -50 and share -0.2, which
    // leaves 120 and 80.
    const float spare = std::max(room - total.length, -total.shrink);
    const auto weight = spare > 0 ? &Claim::grow : &Claim::shrink;
    // Without weights nothing is shared out, which also avoids a division by zero; the rest of the
    // room then goes to the alignment.
    const float share = total.*weight > 0 ? spare / total.*weight : 0;
    float start = Start(axis, total.length + share * total.*weight);
    for (int i = 0; i < items.Count(); ++i) {
        const float length = claims[i].length + share * claims[i].*weight;
        items[i]->SetSpan(axis, start, length);
        start += length + spacing;
    }
}

float LineLayout::PreferredLength(int axis) const {
    const List<Ref<UiRect>> items = Items();
    float length = axis == along ? Gaps(items.Count(), spacing) : 0;
    for (const Ref<UiRect>& item : items) {
        const float claimed = ClaimOf(*item, axis).length;
        length = axis == along ? length + claimed : std::max(length, claimed);
    }
    return length + padding.Total()[axis];
}

int GridLayout::CellCount(int axis) const {
    const int items = Items().Count();
    int columns = std::max(constraintCount, 1);
    // Rounds up: 7 items in 3 rows need 3 columns.
    if (constraint == Constraint::FixedRowCount) columns = (items + columns - 1) / columns;
    // A row has one gap fewer than it has cells, so one spacing is added to the room: 320 with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps a rounding error from
    // losing a column.
    if (constraint == Constraint::Flexible)
        columns = FloorToInt((Room().x + spacing.x + 0.01f) / (cellSize.x + spacing.x));
    // At least one column, even without items, keeps the divisions by it valid.
    columns = Clamp(columns, 1, std::max(items, 1));
    return axis == 0 ? columns : (items + columns - 1) / columns;
}

void GridLayout::Arrange(int axis) {
    const List<Ref<UiRect>> items = Items();
    const int columns = CellCount(0);
    // The block of cells is aligned as a whole, so a short last row still begins in the first
    // column.
    const float start = Start(axis, PreferredLength(axis) - padding.Total()[axis]);
    for (int i = 0; i < items.Count(); ++i) {
        const int cell = axis == 0 ? i % columns : i / columns;
        items[i]->SetSpan(axis, start + float(cell) * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    }
}

float GridLayout::PreferredLength(int axis) const {
    const int cells = CellCount(axis);
    return float(cells) * cellSize[axis] + Gaps(cells, spacing[axis]) + padding.Total()[axis];
}

void ContentFitter::Arrange(int axis) {
    if (!(axis == 0 ? width : height)) return;
    UiRect& rect = Owner().GetOrAdd<UiRect>();
    // Adds the missing length instead of storing the wish, so the field may differ from the full
    // length that Size() returns.
    if (const auto length = PreferredLengthOf(Owner(), axis)) rect.size[axis] += *length - rect.Size()[axis];
}

void SafeAreaLayoutGroup::Arrange(int axis) {
    UiRect& rect = Owner().GetOrAdd<UiRect>();
    // Anchors are fractions of the parent, so this holds for a parent that covers the screen: an
    // area from 120 to 2400 on a width of 2400 gives 0.05 and 1.
    rect.anchorMin[axis] = Screen::SafeArea().Min()[axis] / Screen::Size()[axis];
    rect.anchorMax[axis] = Screen::SafeArea().Max()[axis] / Screen::Size()[axis];
}

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Field<&LayoutElement::preferredSize>()
        .Field<&LayoutElement::minSize>()
        .Field<&LayoutElement::flexible>()
        .Field<&LayoutElement::ignoreLayout>();
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field<&LayoutGroup::padding>().Field<&LayoutGroup::alignment>();
}

void LineLayout::Describe(Type<LineLayout>& type) {
    type.Base<LayoutGroup>()
        .Field<&LineLayout::spacing>()
        .Field<&LineLayout::controlWidth>()
        .Field<&LineLayout::controlHeight>()
        .Field<&LineLayout::equalShares>();
}

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Base<LayoutGroup>()
        .Field<&GridLayout::cellSize>()
        .Field<&GridLayout::spacing>()
        .Field<&GridLayout::constraint>()
        .Field<&GridLayout::constraintCount>();
}

void ContentFitter::Describe(Type<ContentFitter>& type) {
    type.Field<&ContentFitter::width>().Field<&ContentFitter::height>();
}

TALVORAN_COMPONENT(LayoutElement);
TALVORAN_COMPONENT(RowLayout);
TALVORAN_COMPONENT(ColumnLayout);
TALVORAN_COMPONENT(GridLayout);
TALVORAN_COMPONENT(ContentFitter);
TALVORAN_COMPONENT(SafeAreaLayoutGroup);

}  // namespace talvoran
