#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

class CanvasGroup;
class Graphic;
class NormProgressTime;
class Outline;

/// A piece of the interface that appears and disappears with a short animation. It does not run that itself: its events
/// start a clock, which feeds the progress back.
class IUIShowHide : public Component {
public:
    Event<> onShow, onHide;

    virtual void Show() = 0;
    virtual void Hide() = 0;

    static void Describe(Type<IUIShowHide>& type);
};

/// Fades graphics between two colours. `Show` snaps to the start colour and `Hide` to the end colour, for the clock to
/// run from there.
class ShowHideUIElement : public IUIShowHide {
public:
    bool checkForOutlines = false;
    bool showOnStart = false;
    bool useCanvasRenderer = false;  ///< fades `canvasRenderers` and `canvasGroups` in place of `graphics`
    Color startColor{0, 0, 0, 0};
    Color endColor;
    Color outlineStartColor{0, 0, 0, 0};
    Color outlineEndColor{0, 0, 0, 1};
    List<Ref<Graphic>> graphics;         ///< their colours are replaced
    List<Ref<Graphic>> canvasRenderers;  ///< these are tinted
    List<Ref<CanvasGroup>> canvasGroups;

    void Show() override;
    void Hide() override;
    void SetFloat(float t);
    void ShowOutlines() { EnableOutlines(true); }
    void HideOutlines() { EnableOutlines(false); }
    void SetOutlineColor(Color color);

    static void Describe(Type<ShowHideUIElement>& type);

private:
    void Started() override;
    List<Ref<Outline>> Outlines() const;
    void EnableOutlines(bool on);
};

/// Scales an object between two sizes.
class UIScaler : public IUIShowHide {
public:
    Vec3 startScale, endScale;
    Ref<Object> transf;

    void Show() override { onShow(); }
    void Hide() override { onHide(); }
    void SetFloatT(float t) { transf->SetLocalScale(Lerp(startScale, endScale, t)); }

    static void Describe(Type<UIScaler>& type);
};

}  // namespace talvoran
