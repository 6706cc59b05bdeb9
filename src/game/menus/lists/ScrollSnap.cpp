/*
 * Moves a row of equal cells under a scroll view so that it comes to rest on a cell. Drags, taps
 * and direct calls choose a cell index; Slide then records the start and the goal, and LateFrame
 * carries the content there and reports the arrival. Setup has to find the content and its cell
 * size first, since the index arithmetic divides by that size. With wrapping on, an end element
 * changes ends only after the slide, and Renumber shifts index and content together so that the
 * change does not show.
 */
#include "game/menus/lists/ScrollSnap.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"
#include "engine/ui/canvas/Layout.h"
#include "engine/ui/canvas/UiRect.h"
#include "game/menus/lists/ZVScrollRect.h"
#include "game/menus/widgets/RectTransformExtensions.h"

namespace talvoran {

void ScrollSnap::Describe(Type<ScrollSnap>& type) {
    type.Field<&ScrollSnap::startingIndex>()
        .Field<&ScrollSnap::wrapAround>()
        .Field<&ScrollSnap::setupOnAwake>()
        .Field<&ScrollSnap::changeFocusOnDrag>()
        .Field<&ScrollSnap::snapToMiddle>()
        .Field<&ScrollSnap::resize>()
        .Field<&ScrollSnap::lerpTimeMilliSeconds>()
        .Field<&ScrollSnap::triggerPercent>()
        .Field<&ScrollSnap::triggerAcceleration>()
        .Field<&ScrollSnap::onLerpComplete>()
        .Field<&ScrollSnap::onRelease>()
        .Field<&ScrollSnap::onDragFocus>()
        .Operation("Setup", &ScrollSnap::Setup)
        .Operation("Resize", &ScrollSnap::Resize)
        .Operation("SnapToIndex", &ScrollSnap::SnapToIndex)
        .Operation("MoveToIndex", &ScrollSnap::MoveToIndex)
        .Operation("SnapToNext", &ScrollSnap::SnapToNext)
        .Operation("SnapToPrev", &ScrollSnap::SnapToPrev)
        .Operation("StopSlide", &ScrollSnap::StopSlide)
        .Operation("PushLayoutElement", &ScrollSnap::PushLayoutElement)
        .Operation("PopLayoutElement", &ScrollSnap::PopLayoutElement)
        .Operation("UnshiftLayoutElement", &ScrollSnap::UnshiftLayoutElement)
        .Operation("ShiftLayoutElement", &ScrollSnap::ShiftLayoutElement);
}
TALVORAN_COMPONENT(ScrollSnap);

void ScrollSnap::Created() {
    if (setupOnAwake) Setup();
}

// Takes effect once. Since ready is set last, a call that finds no content leaves the component
// unready, and a later call tries again.
void ScrollSnap::Setup() {
    if (ready) return;
    actualIndex = cellIndex = startingIndex;
    scrollRect = Get<ZVScrollRect>();
    rectTransf = Get<UiRect>();
    content = scrollRect->content;
    const int count = ElementCount();
    if (!content) return;
    cellSize = content->Get<GridLayout>()->cellSize;
    content->position.x = -cellSize.x * float(cellIndex);
    SetCount(count);
    ready = true;
}

void ScrollSnap::Resize() {
    Setup();
    SetCount(ElementCount());
    StartRoutine(ResizeAgain());
}

Routine ScrollSnap::ResizeAgain() {
    // Destroyed elements count until the frame ends.
    co_await NextFrame();
    SetCount(ElementCount());
}

int ScrollSnap::ElementCount() const {
    const int count = content ? content->Owner().ChildCount() : 0;
    if (count == 0) Log::Error("No child element.");
    return count;
}

void ScrollSnap::SetCount(int count) {
    currentCount = count;
    if (resize) RectTransformExtensions::SetWidth(*content, cellSize.x * float(count));
}

// The last cell at which the row still fills the view from the left: five cells of 300 in a view
// of 900 give 5 - 3 = 2.
int ScrollSnap::MaxIndex() const { return ElementCount() - ToInt(rectTransf->size.x / cellSize.x); }

int ScrollSnap::CurrentIndex() const {
    const int count = ElementCount();
    // A remainder can be negative in C++, so the count is added: with five elements, -1 becomes 4.
    return count == 0 ? 0 : (actualIndex % count + count) % count;
}

int ScrollSnap::CalculateCurrentIndex() const {
    const float cells = ((snapToMiddle ? rectTransf->Width() / 2 : 0) - content->position.x) / cellSize.x;
    return std::isinf(cells) ? 0 : Clamp(ToInt(cells), 0, std::max(currentCount - 1, 0));
}

// The content position at which a cell rests. For cell 2, 300 wide in a view of 900, it is -600 at
// the left edge, or 300 - 600 = -300 in the middle.
float ScrollSnap::TargetOf(int index) const {
    return (snapToMiddle ? (rectTransf->Width() - cellSize.x) / 2 : 0) - cellSize.x * float(index);
}

// Both indices move by the same step here, while Renumber changes only cellIndex. After a wrap at
// cell 0 of five, actualIndex is 0 and cellIndex 1; one step back gives -1 and 0, which
// CurrentIndex reports as element 4.
void ScrollSnap::SetCell(int index) {
    actualIndex += index - cellIndex;
    cellIndex = index;
}

void ScrollSnap::SnapToIndex(int newCellIndex) {
    const int maxIndex = MaxIndex();
    // Wrapping needs a spare cell beyond the view. Without it an index out of range is refused,
    // yet the release is still reported and the row slides back to its present cell.
    wrapPending = wrapAround && maxIndex >= 1;
    if (wrapPending || (newCellIndex >= 0 && newCellIndex <= maxIndex)) SetCell(newCellIndex);
    onRelease(cellIndex);
    Slide();
}

void ScrollSnap::MoveToIndex(int newCellIndex) {
    if (newCellIndex >= 0 && newCellIndex <= MaxIndex()) SetCell(newCellIndex);
    onRelease(cellIndex);
    isLerping = false;
    content->position.x = TargetOf(cellIndex);
}

void ScrollSnap::SnapToNext() {
    if (cellIndex + 1 < currentCount) SnapToIndex(cellIndex + 1);
}

void ScrollSnap::SnapToPrev() {
    if (cellIndex > 0) SnapToIndex(cellIndex - 1);
}

void ScrollSnap::Slide() {
    releasedPosition = content->position.x;
    targetPosition = TargetOf(cellIndex);
    lerpStartedAt = Time::Real();
    isLerping = true;
}

void ScrollSnap::LateFrame() {
    if (!isLerping) return;
    scrollRect->StopMovement();
    // A duration of zero or less gives 1, so the row arrives in this frame.
    const float t = lerpTimeMilliSeconds > 0 ? float(Time::Real() - lerpStartedAt) * 1000 / lerpTimeMilliSeconds : 1;
    content->position.x = Lerp(releasedPosition, targetPosition, t);
    if (std::abs(content->position.x - targetPosition) >= 0.001f) return;
    isLerping = false;
    onLerpComplete();
    if (std::exchange(wrapPending, false)) Wrap();
}

// With five cells of 300 in a view of 900, arrival at cell 2 sends the first element to the end;
// cell 2 becomes 1 and the content goes from -600 to -300.
void ScrollSnap::Wrap() {
    Object& row = content->Owner();
    if (cellIndex <= 0) {
        row.Child(row.ChildCount() - 1).SetSiblingIndex(0);
        Renumber(1);
    } else if (cellIndex >= MaxIndex()) {
        row.Child(0).SetSiblingIndex(row.ChildCount() - 1);
        Renumber(-1);
    }
}

void ScrollSnap::Renumber(int cells) {
    cellIndex += cells;
    content->position.x -= cellSize.x * float(cells);
}

void ScrollSnap::PushLayoutElement(Ref<Object> element) {
    element->SetParent(content->Owner(), false);
    SetCount(ElementCount());
}

void ScrollSnap::PopLayoutElement() {
    content->Owner().Child(ElementCount() - 1).Destroy();
    // The destroyed child is counted until the frame ends, so one is taken off here. MaxIndex
    // still gives the old last cell, and a row standing there steps back.
    SetCount(ElementCount() - 1);
    if (cellIndex == MaxIndex()) --cellIndex;
}

void ScrollSnap::UnshiftLayoutElement(Ref<Object> element) {
    PushLayoutElement(element);
    element->SetSiblingIndex(0);
    Renumber(1);
}

void ScrollSnap::ShiftLayoutElement() {
    content->Owner().Child(0).Destroy();
    SetCount(ElementCount() - 1);
    Renumber(-1);
}

void ScrollSnap::OnDrag(const PointerEvent& event) {
    const float speed = std::abs(event.movement.x / (Time::Delta() * 1000));
    // 40 pixels in 0.016 seconds make 2.5 per millisecond, above the default trigger of 1. One
    // fast moment marks the whole drag until its release; a frame time of zero gives no finite
    // speed and is ignored.
    if (std::isfinite(speed) && speed > triggerAcceleration) indexChangeTriggered = true;
    if (!changeFocusOnDrag || CalculateCurrentIndex() == cellIndex) return;
    cellIndex = CalculateCurrentIndex();
    onDragFocus(cellIndex);
}

void ScrollSnap::OnEndDrag(const PointerEvent& event) {
    const bool flicked = std::exchange(indexChangeTriggered, false);
    // How far the content stands from the cell's place at the left edge: at -660, with cells of
    // 300 and cell 2, it is 20 percent.
    const float percent = std::abs(content->position.x / cellSize.x + float(cellIndex)) * 100;
    if (changeFocusOnDrag && flicked)
        SnapToIndex(cellIndex);
    else if (!changeFocusOnDrag && (flicked || percent > triggerPercent))
        SnapToIndex(cellIndex + (event.position.x < event.pressPosition.x ? 1 : -1));
    else {
        onRelease(cellIndex);
        Slide();
    }
}

void ScrollSnap::OnPointerClick(const PointerEvent& event) {
    const float normalizedHorizontalPos = event.position.x / Screen::Size().x;
    if (normalizedHorizontalPos >= CENTER_DEAD_ZONE.y)
        SnapToNext();
    else if (normalizedHorizontalPos <= CENTER_DEAD_ZONE.x)
        SnapToPrev();
}

}  // namespace talvoran
