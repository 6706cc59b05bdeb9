#pragma once

#include "engine/animation/Easing.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/canvas/Graphic.h"

namespace talvoran {

struct Material;
class SpriteRenderer;
class Text;

/// Fades a graphic to a colour and back for as long as it runs.
class BlinkWhileEnabled : public Component {
public:
    Ref<talvoran::Graphic> Graphic;
    Color BlinkColor;
    float BlinkDuration = 0;  ///< seconds each way
    Easing BlinkEase = Easing::Linear;

    void StartBlinking();
    void StopBlinking() { blink.RewindAndKill(); }

    static void Describe(Type<BlinkWhileEnabled>& type);

private:
    void Enabled() override { StartBlinking(); }
    void Disabled() override { StopBlinking(); }

    Tween blink;
};

/// Swings texts between two colours, in real time.
class TextColorLerp : public Component {
public:
    float speed = 0;  ///< radians per second
    Color color1, color2;
    List<Ref<Text>> texts;

    static void Describe(Type<TextColorLerp>& type);

private:
    void Frame() override;
};

/// Gives materials and sprites the colour of the game mode.
class ColorFromGameMode : public Component {
public:
    List<Asset<Material>> materials;
    List<Ref<SpriteRenderer>> sprites;
    Color campaign, survival, freeflight, landing;

    static void Describe(Type<ColorFromGameMode>& type);

private:
    void Started() override;
    Color ModeColor() const;
};

}  // namespace talvoran
