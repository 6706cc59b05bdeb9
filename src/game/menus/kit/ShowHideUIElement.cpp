/*
 * Gives interface pieces their look for a progress value from 0 to 1, by colour or by scale. Show
 * and Hide fire an event, and whatever is wired to it feeds the progress back through SetFloat or
 * SetFloatT.
 */
#include "game/menus/kit/ShowHideUIElement.h"

#include "engine/scene/Type.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Text.h"

namespace talvoran {

void IUIShowHide::Describe(Type<IUIShowHide>& type) {
    type.Field<&IUIShowHide::onShow>()
        .Field<&IUIShowHide::onHide>()
        .Operation("Show", &IUIShowHide::Show)
        .Operation("Hide", &IUIShowHide::Hide);
}

void UIScaler::Describe(Type<UIScaler>& type) {
    // The base brings in the two events and the Show and Hide operations.
    type.Base<IUIShowHide>()
        .Field<&UIScaler::startScale>()
        .Field<&UIScaler::endScale>()
        .Field<&UIScaler::transf>()
        .Operation("SetFloatT", &UIScaler::SetFloatT);
}
TALVORAN_COMPONENT(UIScaler);

void ShowHideUIElement::Describe(Type<ShowHideUIElement>& type) {
    using Self = ShowHideUIElement;
    type.Base<IUIShowHide>()
        .Field<&Self::checkForOutlines>()
        .Field<&Self::showOnStart>()
        .Field<&Self::useCanvasRenderer>()
        .Field<&Self::startColor>()
        .Field<&Self::endColor>()
        .Field<&Self::outlineStartColor>()
        .Field<&Self::outlineEndColor>()
        .Field<&Self::graphics>()
        .Field<&Self::canvasRenderers>()
        .Field<&Self::canvasGroups>()
        .Operation("SetFloat", &Self::SetFloat)
        .Operation("ShowOutlines", &Self::ShowOutlines)
        .Operation("HideOutlines", &Self::HideOutlines)
        .Operation("SetOutlineColor", &Self::SetOutlineColor);
}
TALVORAN_COMPONENT(ShowHideUIElement);

void ShowHideUIElement::Started() {
    if (showOnStart) Show();
}

void ShowHideUIElement::Show() {
    // Set before the event, so that a listener which sets the progress at once has the last word.
    SetFloat(0);
    onShow();
}

void ShowHideUIElement::Hide() {
    SetFloat(1);
    onHide();
}

void ShowHideUIElement::SetFloat(float t) {
    // With a start alpha of 0 and an end alpha of 1, a `t` of 0.25 gives an alpha of 0.25.
    const Color color = Lerp(startColor, endColor, t);
    if (useCanvasRenderer) {
        for (const Ref<Graphic>& graphic : canvasRenderers) graphic->tint = color;
        // A group takes the alpha alone; the rest of the colour reaches only the tinted graphics.
        for (const Ref<CanvasGroup>& group : canvasGroups) group->alpha = color.a;
    } else {
        for (const Ref<Graphic>& graphic : graphics) graphic->color = color;
        SetOutlineColor(Lerp(outlineStartColor, outlineEndColor, t));
    }
}

// Empty while canvas renderers are used or outlines are not asked for, which makes the outline
// operations do nothing. Gathered afresh at each call, so a change to `graphics` is followed, and
// graphics without an outline are passed over.
List<Ref<Outline>> ShowHideUIElement::Outlines() const {
    List<Ref<Outline>> outlines;
    if (useCanvasRenderer || !checkForOutlines) return outlines;
    for (const Ref<Graphic>& graphic : graphics)
        if (const Ref<Outline> outline = graphic->Get<Outline>()) outlines.push_back(outline);
    return outlines;
}

void ShowHideUIElement::EnableOutlines(bool on) {
    for (const Ref<Outline>& outline : Outlines()) outline->SetEnabled(on);
}

void ShowHideUIElement::SetOutlineColor(Color color) {
    for (const Ref<Outline>& outline : Outlines()) outline->color = color;
}

}  // namespace talvoran
