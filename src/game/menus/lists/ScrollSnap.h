#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/canvas/Pointer.h"

namespace talvoran {

class UiRect;
class ZVScrollRect;

/// Turns the dragging of the scroll view on its object into paging. The content is one row of a grid layout.
class ScrollSnap : public Component, public DragHandler, public PointerClickHandler {
public:
    int startingIndex = 0;
    bool wrapAround = false;
    bool setupOnAwake = true;
    bool changeFocusOnDrag = false;
    bool snapToMiddle = false;
    bool resize = true;  ///< keeps the content as wide as its cells
    float lerpTimeMilliSeconds = 200;
    float triggerPercent = 5;       ///< of a cell: a longer drag turns the page
    float triggerAcceleration = 1;  ///< pixels per millisecond: a faster drag turns the page
    Event<> onLerpComplete;
    Event<int> onRelease, onDragFocus;

    void Setup();
    void Resize();
    /// Of the element shown, in the order in which they began.
    int CurrentIndex() const;
    void SnapToIndex(int newCellIndex);
    /// With no slide and no wrapping.
    void MoveToIndex(int newCellIndex);
    void SnapToNext();
    void SnapToPrev();
    /// Leaves the content where it stands, so that a finger that takes hold of a sliding row keeps it; the release
    /// slides again, and runs a wrap that was waiting.
    void StopSlide() { isLerping = false; }

    // At the row's end.
    void PushLayoutElement(Ref<Object> element);
    void PopLayoutElement();
    // At its beginning.
    void UnshiftLayoutElement(Ref<Object> element);
    void ShiftLayoutElement();

    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    static void Describe(Type<ScrollSnap>& type);

private:
    /// Shares of the screen's width between which a tap turns no page.
    static constexpr Vec2 CENTER_DEAD_ZONE{0.3f, 0.7f};

    void Created() override;
    void LateFrame() override;
    Routine ResizeAgain();
    int ElementCount() const;
    int MaxIndex() const;
    int CalculateCurrentIndex() const;
    float TargetOf(int index) const;
    void SetCount(int count);
    void SetCell(int index);
    /// Keeps the picture still after `cells` elements have come or gone before the present one.
    void Renumber(int cells);
    void Slide();
    void Wrap();

    Ref<ZVScrollRect> scrollRect;
    Ref<UiRect> content, rectTransf;
    Vec2 cellSize;
    int actualIndex = 0;  ///< counted without wrapping
    int cellIndex = 0;    ///< among the elements as they stand now
    int currentCount = 0;
    bool ready = false;
    bool indexChangeTriggered = false;
    bool isLerping = false, wrapPending = false;
    double lerpStartedAt = 0;
    float releasedPosition = 0, targetPosition = 0;
};

}  // namespace talvoran
