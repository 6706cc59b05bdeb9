/*
 * Moves a text across its mask with an endless tween and hides it, its icon or both while held.
 * Setting a text or enabling the component starts the pass from the beginning; disabling rewinds
 * and kills the tween. Holding leaves the tween alone, so on release the text shows up further
 * along.
 */
#include "game/menus/widgets/ScrollingInfoText.h"

#include "engine/animation/Easing.h"
#include "engine/scene/Type.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/UiRect.h"

namespace talvoran {

void ScrollingInfoText::Describe(Type<ScrollingInfoText>& type) {
    type.Field<&ScrollingInfoText::Text>()
        .Field<&ScrollingInfoText::TextMask>()
        .Field<&ScrollingInfoText::InfoIcon>()
        .Field<&ScrollingInfoText::AnimateOnEnable>()
        .Field<&ScrollingInfoText::HideTextOnHold>()
        .Field<&ScrollingInfoText::HideInfoIconOnHold>()
        .Field<&ScrollingInfoText::ScrollSpeed>()
        .Field<&ScrollingInfoText::OnInfoHold>()
        .Field<&ScrollingInfoText::OnInfoRelease>()
        .Operation("SetText", &ScrollingInfoText::SetText)
        .Operation("StartScrolling", &ScrollingInfoText::StartScrolling)
        .Operation("StopScrolling", &ScrollingInfoText::StopScrolling)
        .Operation("InfoHold", &ScrollingInfoText::InfoHold)
        .Operation("InfoRelease", &ScrollingInfoText::InfoRelease);
}
TALVORAN_COMPONENT(ScrollingInfoText);

void ScrollingInfoText::Enabled() {
    if (AnimateOnEnable) StartScrolling();
}

void ScrollingInfoText::SetText(const std::string& text) {
    Text->text = text;
    StartScrolling();
}

void ScrollingInfoText::StartScrolling() {
    if (Text->text.empty()) return;
    _scrollTween.Kill();
    const float width = Text->PreferredWidth();
    // Holds a reference to the rectangle and tests it at each step, as the tween may call this
    // after the rectangle is gone.
    const auto place = [area = Ref<UiRect>(Text->Area())](float x) {
        if (area) area->position.x = x;
    };
    place(TextMask->Width());
    // The path is the mask's width plus the text's: at a ScrollSpeed of 100, a text 300 wide in a
    // mask 200 wide covers 500 in 3 seconds.
    _scrollTween = Tween::Between(this, TextMask->Width(), -width, width / ScrollSpeed, place)
                       .SetEase(Easing::Linear)
                       .SetLoops(Tween::Forever);
}

void ScrollingInfoText::InfoHold() {
    OnInfoHold();
    SetShown(false);
}

void ScrollingInfoText::InfoRelease() {
    OnInfoRelease();
    SetShown(true);
}

void ScrollingInfoText::SetShown(bool shown) {
    if (HideTextOnHold) Text->SetEnabled(shown);
    if (HideInfoIconOnHold) InfoIcon->SetEnabled(shown);
}

}  // namespace talvoran
