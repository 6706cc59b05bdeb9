#include "game/menus/kit/ShowHideUIElement.h"

#include "engine/scene/Type.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Text.h"

namespace talvoran {

void IUIShowHide::Describe(Type<IUIShowHide>& type) {
    type.Field("onShow", &IUIShowHide::onShow)
        .Field("onHide", &IUIShowHide::onHide)
        .Operation("Show", &IUIShowHide::Show)
        .Operation("Hide", &IUIShowHide::Hide);
}

void UIScaler::Describe(Type<UIScaler>& type) {
    type.Base<IUIShowHide>()
        .Field("startScale", &UIScaler::startScale)
        .Field("endScale", &UIScaler::endScale)
        .Field("transf", &UIScaler::transf)
        .Operation("SetFloatT", &UIScaler::SetFloatT);
}
TALVORAN_COMPONENT(UIScaler);

void ShowHideUIElement::Describe(Type<ShowHideUIElement>& type) {
    using Self = ShowHideUIElement;
    type.Base<IUIShowHide>()
        .Field("checkForOutlines", &Self::checkForOutlines)
        .Field("showOnStart", &Self::showOnStart)
        .Field("useCanvasRenderer", &Self::useCanvasRenderer)
        .Field("startColor", &Self::startColor)
        .Field("endColor", &Self::endColor)
        .Field("outlineStartColor", &Self::outlineStartColor)
        .Field("outlineEndColor", &Self::outlineEndColor)
        .Field("graphics", &Self::graphics)
        .Field("canvasRenderers", &Self::canvasRenderers)
        .Field("canvasGroups", &Self::canvasGroups)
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
    SetFloat(0);
    onShow();
}

void ShowHideUIElement::Hide() {
    SetFloat(1);
    onHide();
}

void ShowHideUIElement::SetFloat(float t) {
    const Color color = Lerp(startColor, endColor, t);
    if (useCanvasRenderer) {
        for (const Ref<Graphic>& graphic : canvasRenderers) graphic->tint = color;
        for (const Ref<CanvasGroup>& group : canvasGroups) group->alpha = color.a;
    } else {
        for (const Ref<Graphic>& graphic : graphics) graphic->color = color;
        SetOutlineColor(Lerp(outlineStartColor, outlineEndColor, t));
    }
}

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
