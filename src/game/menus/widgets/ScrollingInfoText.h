#pragma once

#include <string>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/canvas/Text.h"

namespace talvoran {

class Image;
class UiRect;

/// Runs a line of text through a window like a news ticker, and steps aside while the player holds it.
class ScrollingInfoText : public Component {
public:
    Ref<talvoran::Text> Text;
    Ref<UiRect> TextMask;
    Ref<Image> InfoIcon;
    bool AnimateOnEnable = true;
    bool HideTextOnHold = true, HideInfoIconOnHold = true;
    float ScrollSpeed = 1;  ///< a pass takes the text's width divided by this, in seconds
    Event<> OnInfoHold, OnInfoRelease;

    void SetText(const std::string& text);
    void StartScrolling();
    void StopScrolling() { _scrollTween.RewindAndKill(); }
    void InfoHold();
    void InfoRelease();

    static void Describe(Type<ScrollingInfoText>& type);

private:
    void Enabled() override;
    void Disabled() override { StopScrolling(); }
    void SetShown(bool shown);

    Tween _scrollTween;
};

}  // namespace talvoran
