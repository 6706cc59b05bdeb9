#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/menus/lists/LayoutListItem.h"

namespace talvoran {
class LayoutGroup;
class UiRect;
class ZVScrollRect;
}  // namespace talvoran

namespace talvoran::ZVUI {

/// A scrolling row of cards, one of them in focus. A tap moves the focus, and a tap on the focused card confirms it.
/// Its owner calls `Clear`, `Setup` and `Show`, in that order.
class UIListHorizontalLayout : public Component {
public:
    Ref<Object> itemTemplate;      ///< its width is the pitch of the row
    bool useExternalSnap = false;  ///< a `ScrollSnap` moves the row and reports the focus
    bool snapOnSelect = false;
    bool snapOnMiddle = false;  ///< centres even the cards at the ends
    bool resizeContentOnSetup = false;
    bool hideOutOfScreenItems = false;  ///< only the focused card and its neighbours stay active; needs `layoutGroup`
    Ref<Object> parentTransf;           ///< of the cards; its own object if unset
    Ref<LayoutGroup> layoutGroup;
    float snapSpeed = 0;  ///< per second
    Ref<ZVScrollRect> scrollrect;
    Event<int> onSelectionChanged, onSelected, onSnapTo;
    Event<> onShow, onHide, onResize;

    void Setup(const List<ItemData>& dataList, LayoutListItem::IndexCallback selectedCallback);
    void Clear();
    void Show() { onShow(); }
    void Show(int index);
    void Hide() { onHide(); }

    void SnapToIndex(int index);
    /// The row is held at the snap's goal, even against a drag, until `StopSnap`.
    void StartSnap() { snapping = true; }
    void StopSnap() { snapping = false; }
    void OnExternalFocus(int index);
    void SetFocusOnIndex(int index, bool focus);
    void SetAllActive(bool active);

    int Count() const { return itemList.Count(); }
    int SeletedIndex() const { return selectedIndex; }
    Ref<LayoutListItem> GetItemAt(int index) const { return itemList[index]; }
    Vec2 PositionOfItem(int index) const;
    Vec2 PositionOfItemInstance(int index) const;

    static void Describe(Type<UIListHorizontalLayout>& type);

private:
    void Frame() override;
    void SelectedCallback(int index);
    void MoveFocus(int index);
    void ShowOnlyAround(int index);
    Routine FreezeLayout();

    List<Ref<LayoutListItem>> itemList;
    LayoutListItem::IndexCallback onSelectedCallback;
    Ref<UiRect> contentTransf;
    int selectedIndex = 0;
    bool snapping = false;
    Vec2 targetSnapPos;
};

}  // namespace talvoran::ZVUI
