/*
 * Builds a row of cards from a template, keeps one of them in focus and brings it into view. A tap
 * reaches SelectedCallback, which either confirms the focused card or moves the focus to another.
 * The row is then moved by Frame towards targetSnapPos, or, with an external snap, by a listener
 * of onSnapTo that reports back through OnExternalFocus. When far cards are hidden, the layout
 * group places the cards once and is then switched off, after which ShowOnlyAround decides which
 * of them are active.
 */
#include "game/menus/lists/UIListHorizontalLayout.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "engine/ui/canvas/Layout.h"
#include "engine/ui/canvas/UiRect.h"
#include "game/menus/lists/ZVScrollRect.h"
#include "game/menus/widgets/RectTransformExtensions.h"

namespace talvoran::ZVUI {

void UIListHorizontalLayout::Describe(Type<UIListHorizontalLayout>& type) {
    // Show is overloaded, so a lambda picks the form without an index, which only fires onShow.
    type.Field<&UIListHorizontalLayout::itemTemplate>()
        .Field<&UIListHorizontalLayout::useExternalSnap>()
        .Field<&UIListHorizontalLayout::snapOnSelect>()
        .Field<&UIListHorizontalLayout::snapOnMiddle>()
        .Field<&UIListHorizontalLayout::resizeContentOnSetup>()
        .Field<&UIListHorizontalLayout::hideOutOfScreenItems>()
        .Field<&UIListHorizontalLayout::parentTransf>()
        .Field<&UIListHorizontalLayout::layoutGroup>()
        .Field<&UIListHorizontalLayout::snapSpeed>()
        .Field<&UIListHorizontalLayout::scrollrect>()
        .Field<&UIListHorizontalLayout::onSelectionChanged>()
        .Field<&UIListHorizontalLayout::onSelected>()
        .Field<&UIListHorizontalLayout::onSnapTo>()
        .Field<&UIListHorizontalLayout::onShow>()
        .Field<&UIListHorizontalLayout::onHide>()
        .Field<&UIListHorizontalLayout::onResize>()
        .Operation("Show", [](UIListHorizontalLayout& self) { self.Show(); })
        .Operation("Hide", &UIListHorizontalLayout::Hide)
        .Operation("SnapToIndex", &UIListHorizontalLayout::SnapToIndex)
        .Operation("StartSnap", &UIListHorizontalLayout::StartSnap)
        .Operation("StopSnap", &UIListHorizontalLayout::StopSnap)
        .Operation("OnExternalFocus", &UIListHorizontalLayout::OnExternalFocus)
        .Operation("SetAllActive", &UIListHorizontalLayout::SetAllActive);
}
TALVORAN_COMPONENT(UIListHorizontalLayout);

void UIListHorizontalLayout::Setup(const List<ItemData>& dataList, LayoutListItem::IndexCallback selectedCallback) {
    if (dataList.empty()) return Log::Warning("Data list is empty");
    contentTransf = scrollrect->content;
    onSelectedCallback = std::move(selectedCallback);
    // This only forgets the cards; Clear is what destroys them.
    itemList.clear();
    if (!parentTransf) parentTransf = Owner();
    // FreezeLayout may have switched the group off for an earlier set of cards.
    if (layoutGroup) layoutGroup->SetEnabled(true);
    for (int i = 0; i < dataList.Count(); ++i) {
        const Ref<LayoutListItem> item = Instantiate(itemTemplate)->Get<LayoutListItem>();
        if (!item) {
            Log::Warning("Layout item is null");
            continue;
        }
        item->Setup(i, dataList[i], [list = Ref(this)](int index) { list->SelectedCallback(index); });
        item->SetParent(*parentTransf);
        // The card is not in the list yet, so Count() is the index it is about to get.
        item->listPosition = PositionOfItem(Count());
        itemList.push_back(item);
    }
    if (const Ref<UiRect> card = itemTemplate->Get<UiRect>(); card && resizeContentOnSetup) {
        RectTransformExtensions::SetWidth(*contentTransf, RectTransformExtensions::GetWidth(*card) * float(Count()));
        onResize();
    }
}

void UIListHorizontalLayout::Clear() {
    // The list is emptied before the first card is destroyed, so it no longer holds any of them.
    for (const Ref<LayoutListItem>& item : std::exchange(itemList, {})) item->Owner().Destroy();
}

void UIListHorizontalLayout::Show(int index) {
    if (!itemList.HasIndex(index)) return;
    onShow();
    if (hideOutOfScreenItems) StartRoutine("FreezeLayout", FreezeLayout());
    // An index left from a longer list may be out of range by now; SetFocusOnIndex ignores it.
    SetFocusOnIndex(selectedIndex, false);
    SetFocusOnIndex(index, true);
    // With an external snap, -1 makes the first report of any card count as a change, so that
    // OnExternalFocus runs MoveFocus. It is set before SnapToIndex because the report may come
    // during that call.
    selectedIndex = useExternalSnap ? -1 : index;
    SnapToIndex(index);
}

Routine UIListHorizontalLayout::FreezeLayout() {
    co_await NextFrame();
    // The cards get their places while all can take part. The group then goes off, so that it does
    // not close the gaps of hidden cards, and because ShowOnlyAround does nothing while it is on.
    Layout::RebuildNow(layoutGroup->Owner());
    layoutGroup->SetEnabled(false);
    SetAllActive(false);
    ShowOnlyAround(selectedIndex);
}

void UIListHorizontalLayout::Frame() {
    // Each frame covers a share of the remaining way: a speed of 10 and a frame of 0.02 seconds
    // give a fifth, so the row slows as it nears the goal.
    if (snapping && contentTransf)
        contentTransf->position = Lerp(contentTransf->position, targetSnapPos, snapSpeed * Time::Delta());
}

void UIListHorizontalLayout::SnapToIndex(int index) {
    if (!itemList.HasIndex(index)) return Log::Warning("Invalid item index");
    ShowOnlyAround(index);
    if (useExternalSnap) return onSnapTo(index);
    const float width = UiRect::PlacementOf(Owner()).rect.width;
    // With cards of 300, a view of 900 and content of 1500, card 2 has its centre at 750 and gives
    // -300. Unless the ends are centred too, card 0 gives 300, which becomes -1, and card 4 gives
    // -900, which is held at 900 - 1500 = -600.
    float x = width / 2 - PositionOfItem(index).x;
    if (!snapOnMiddle) x = x > 0 ? -1 : std::max(x, width - contentTransf->Width());
    targetSnapPos = {x, contentTransf->position.y};
    StartSnap();
}

void UIListHorizontalLayout::SelectedCallback(int index) {
    if (!itemList.HasIndex(index)) return Log::Warning("Invalid item index");
    if (index == selectedIndex) {
        Log::Info("Selected");
        onSelected(index);
        if (onSelectedCallback) onSelectedCallback(index);
    } else if (!useExternalSnap) {
        MoveFocus(index);
        if (snapOnSelect) SnapToIndex(index);
    }
}

void UIListHorizontalLayout::OnExternalFocus(int index) {
    if (!itemList.HasIndex(index)) return Log::Warning("Invalid item index {}", index);
    if (index != selectedIndex) MoveFocus(index);
}

// During onSelectionChanged selectedIndex still names the old card; listeners get the new index as
// their argument.
void UIListHorizontalLayout::MoveFocus(int index) {
    SetFocusOnIndex(selectedIndex, false);
    SetFocusOnIndex(index, true);
    onSelectionChanged(index);
    selectedIndex = index;
}

void UIListHorizontalLayout::SetFocusOnIndex(int index, bool focus) {
    if (!itemList.HasIndex(index)) return;
    // Comes before OnFocus, so that a hidden card is active again when its focus events fire.
    ShowOnlyAround(index);
    itemList[index]->OnFocus(focus);
}

// Touches five cards at most: when the focus goes from 3 to 4, cards 3, 4 and 5 are active and 2
// and 6 are put away. Cards farther out stay as they are.
void UIListHorizontalLayout::ShowOnlyAround(int index) {
    if (!hideOutOfScreenItems || layoutGroup->IsEnabled()) return;
    for (const int side : {0, -1, 1, -2, 2}) {
        if (!itemList.HasIndex(index + side)) continue;
        const bool near = std::abs(side) <= 1;
        itemList[index + side]->Owner().SetActive(near);
        if (near) itemList[index + side]->SetSlideDirection(float(side));
    }
}

void UIListHorizontalLayout::SetAllActive(bool active) {
    for (const Ref<LayoutListItem>& item : itemList) item->Owner().SetActive(active);
}

// The centre of a card, reckoned from the template alone, so it holds before any layout has run.
// Card 2, at 300 by 400, lies at 750, -200.
Vec2 UIListHorizontalLayout::PositionOfItem(int index) const {
    const Ref<UiRect> card = itemTemplate->Get<UiRect>();
    if (!card) return {};
    return {RectTransformExtensions::GetWidth(*card) * (float(index) + 0.5f),
            -RectTransformExtensions::GetHeight(*card) / 2};
}

// Reads the card itself, so the index must be one in the list.
Vec2 UIListHorizontalLayout::PositionOfItemInstance(int index) const {
    const Ref<UiRect> card = itemList[index]->Get<UiRect>();
    return card ? card->position : Vec2();
}

}  // namespace talvoran::ZVUI
