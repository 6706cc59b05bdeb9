/*
 * Fills a list entry from its data and reports a click by the entry's position, while focus and
 * slide changes go out as events. A second component slides an object: SetDir works out the target
 * and fires `onBegin`, then SetFloatT places the object for each progress value.
 */
#include "game/menus/lists/LayoutListItem.h"

#include "engine/render/Texture.h"
#include "engine/scene/Type.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/canvas/UiRect.h"

namespace talvoran::ZVUI {

void LayoutListItem::Describe(Type<LayoutListItem>& type) {
    type.Field<&LayoutListItem::icon>()
        .Field<&LayoutListItem::background>()
        .Field<&LayoutListItem::title>()
        .Field<&LayoutListItem::message>()
        .Field<&LayoutListItem::startScale>()
        .Field<&LayoutListItem::useSlidePosition>()
        .Field<&LayoutListItem::onFocusOn>()
        .Field<&LayoutListItem::onFocusOff>()
        .Field<&LayoutListItem::onSetup>()
        .Field<&LayoutListItem::onResetTransform>()
        .Field<&LayoutListItem::onSlideDir>()
        .Operation("OnClick", &LayoutListItem::OnClick)
        .Operation("TransformChanged", &LayoutListItem::TransformChanged);
}
TALVORAN_COMPONENT(LayoutListItem);

void LayoutListItem::Setup(int position, const ItemData& data, IndexCallback callback) {
    callbackClicked = std::move(callback);
    index = position;
    // Each part is optional, so an entry may go without an icon, a text or a background.
    if (icon) icon->picture = data.sprite;
    if (title) title->text = data.title;
    if (message) message->text = data.message;
    // Without `setBgColor` the background keeps the colour it has, even one from an earlier Setup.
    if (background && data.setBgColor) background->color = data.color;
    onSetup();
}

void LayoutListItem::OnClick() {
    if (callbackClicked) callbackClicked(index);
}

void LayoutListItem::SetParent(Object& parent) {
    Owner().SetParent(parent, false);
    // Set after the change of parent, so that the entry ends at `startScale` whatever the move did
    // to it.
    Owner().SetLocalScale(startScale);
}

void LayoutListItem::OnFocus(bool isOn) {
    // Only a change fires: two calls with true raise `onFocusOn` once.
    if (isOn != isFocused) (isOn ? onFocusOn : onFocusOff)();
    isFocused = isOn;
}

void LayoutListItem::SetSlideDirection(float direction) {
    if (useSlidePosition) onSlideDir(direction);
}

void UILayoutItemPosition::Describe(Type<UILayoutItemPosition>& type) {
    type.Field<&UILayoutItemPosition::slide>()
        .Field<&UILayoutItemPosition::transf>()
        .Field<&UILayoutItemPosition::layoutItem>()
        .Field<&UILayoutItemPosition::onBegin>()
        .Operation("Setup", &UILayoutItemPosition::Setup)
        .Operation("SetDir", &UILayoutItemPosition::SetDir)
        .Operation("SetFloatT", &UILayoutItemPosition::SetFloatT);
}
TALVORAN_COMPONENT(UILayoutItemPosition);

void UILayoutItemPosition::SetDir(float dir) {
    Setup();
    // With a slide of 100 along x, a `dir` of 1 puts the target at x + 100 and -1 at x - 100; 0
    // leaves it at the start.
    targetPos = startPos + slide * dir;
    onBegin();
}

// Places the object outright and adds no step, so skipped or repeated values build up no error.
void UILayoutItemPosition::SetFloatT(float t) { transf->position = Lerp(startPos, targetPos, t); }

}  // namespace talvoran::ZVUI
