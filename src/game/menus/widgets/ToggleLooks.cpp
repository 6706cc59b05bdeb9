/*
 * Makes pictures and colours follow a toggle. Both components apply its present state themselves
 * and then hear of changes through onValueChanged; without a toggle they do neither.
 */
#include "game/menus/widgets/ToggleLooks.h"

#include "engine/render/Texture.h"
#include "engine/scene/Type.h"
#include "engine/ui/canvas/Graphic.h"

namespace talvoran {

void ToggleIcon::Describe(Type<ToggleIcon>& type) {
    type.Field<&ToggleIcon::Image>()
        .Field<&ToggleIcon::Toggle>()
        .Field<&ToggleIcon::TutorialHand>()
        .Field<&ToggleIcon::OnSprite>()
        .Field<&ToggleIcon::OffSprite>()
        .Operation("SetIcon", &ToggleIcon::SetIcon)
        .Operation("ShowTutorialHand", &ToggleIcon::ShowTutorialHand);
}
TALVORAN_COMPONENT(ToggleIcon);

void ToggleIcon::Enabled() {
    if (!Toggle) return;
    // Changes made while this was disabled were not heard, so the state is read afresh.
    SetIcon(Toggle->IsOn());
    Toggle->onValueChanged.Subscribe(this, &ToggleIcon::SetIcon);
}

void ToggleIcon::Disabled() {
    if (Toggle) Toggle->onValueChanged.Unsubscribe(this);
}

void ToggleIcon::SetIcon(bool isOn) {
    Image->picture = isOn ? OnSprite : OffSprite;
    // Enabling also comes through here, so the hand has to be shown after that to stay visible.
    if (TutorialHand) TutorialHand->SetActive(false);
}

void ToggleIcon::ShowTutorialHand() {
    if (TutorialHand) TutorialHand->SetActive(true);
}

void OptionToggleGraphics::Describe(Type<OptionToggleGraphics>& type) {
    type.Field<&OptionToggleGraphics::Toggle>()
        .Field<&OptionToggleGraphics::DisabledColor>()
        .Field<&OptionToggleGraphics::EnabledColor>()
        .Field<&OptionToggleGraphics::EnabledIconColor>();
}
TALVORAN_COMPONENT(OptionToggleGraphics);

void OptionToggleGraphics::Started() {
    // Gathered once, before the first Show; graphics added below later are not coloured.
    graphics = Owner().GetAllInChildren<Graphic>();
    if (!Toggle) return;
    Toggle->onValueChanged.Subscribe(this, &OptionToggleGraphics::Show);
    Show(Toggle->IsOn());
}

void OptionToggleGraphics::Show(bool isOn) {
    // With the default colours, off is grey for all, while on is cyan for images and white for the
    // rest.
    for (const Ref<Graphic>& graphic : graphics)
        graphic->color = !isOn ? DisabledColor : graphic.As<Image>() ? EnabledIconColor : EnabledColor;
}

}  // namespace talvoran
