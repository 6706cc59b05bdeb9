#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Toggle.h"

namespace talvoran {

class Graphic;
class Texture;

/// Shows a toggle's state as one of two pictures, and can point at it until it is used.
class ToggleIcon : public Component {
public:
    Ref<talvoran::Image> Image;
    Ref<talvoran::Toggle> Toggle;
    Ref<Object> TutorialHand;
    Asset<Texture> OnSprite, OffSprite;

    void SetIcon(bool isOn);
    void ShowTutorialHand();

    static void Describe(Type<ToggleIcon>& type);

private:
    void Enabled() override;
    void Disabled() override;
};

/// Colours all that is below it by a toggle's state.
class OptionToggleGraphics : public Component {
public:
    Ref<talvoran::Toggle> Toggle;
    Color DisabledColor{0.5f, 0.5f, 0.5f, 1};
    Color EnabledColor{1, 1, 1, 1};
    Color EnabledIconColor{0, 1, 1, 1};

    static void Describe(Type<OptionToggleGraphics>& type);

private:
    void Started() override;
    void Show(bool isOn);

    List<Ref<Graphic>> graphics;
};

}  // namespace talvoran
