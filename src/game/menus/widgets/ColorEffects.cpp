/*
 * Recolours graphics in three independent ways. One component blinks a single graphic with an
 * endless tween, one blends a list of texts between two colours every frame, and one tints
 * materials and sprites once, at its start, by the current game mode. They share no state with
 * each other.
 */
#include "game/menus/widgets/ColorEffects.h"

#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Type.h"
#include "engine/system/Time.h"
#include "engine/ui/canvas/Text.h"
#include "game/app/StateKeeper.h"

namespace talvoran {

void BlinkWhileEnabled::Describe(Type<BlinkWhileEnabled>& type) {
    type.Field<&BlinkWhileEnabled::Graphic>()
        .Field<&BlinkWhileEnabled::BlinkColor>()
        .Field<&BlinkWhileEnabled::BlinkDuration>()
        .Field<&BlinkWhileEnabled::BlinkEase>()
        .Operation("StartBlinking", &BlinkWhileEnabled::StartBlinking)
        .Operation("StopBlinking", &BlinkWhileEnabled::StopBlinking);
}
TALVORAN_COMPONENT(BlinkWhileEnabled);

void BlinkWhileEnabled::StartBlinking() {
    if (!Graphic) return;
    // Comes before the new tween, so that calling this twice does not leave two of them painting
    // the same graphic.
    StopBlinking();
    // Holds its own reference and tests it at each step, so the tween can outlast the graphic.
    const auto paint = [graphic = Graphic](Color color) {
        if (graphic) graphic->color = color;
    };
    blink = Tween::Between(this, Graphic->color, BlinkColor, BlinkDuration, paint)
                .SetEase(BlinkEase)
                .SetLoops(Tween::Forever, Tween::Loop::BackAndForth);
}

void TextColorLerp::Describe(Type<TextColorLerp>& type) {
    type.Field<&TextColorLerp::speed>()
        .Field<&TextColorLerp::color1>()
        .Field<&TextColorLerp::color2>()
        .Field<&TextColorLerp::texts>();
}
TALVORAN_COMPONENT(TextColorLerp);

void TextColorLerp::Frame() {
    // Moves the sine from the range -1 to 1 into 0 to 1: a sine of 0 gives an even mix, -1 gives
    // `color1` and 1 gives `color2`.
    const float blend = float(std::sin(speed * Time::Real())) * 0.5f + 0.5f;
    for (const Ref<Text>& text : texts) text->color = Lerp(color1, color2, blend);
}

void ColorFromGameMode::Describe(Type<ColorFromGameMode>& type) {
    type.Field<&ColorFromGameMode::materials>()
        .Field<&ColorFromGameMode::sprites>()
        .Field<&ColorFromGameMode::campaign>()
        .Field<&ColorFromGameMode::survival>()
        .Field<&ColorFromGameMode::freeflight>()
        .Field<&ColorFromGameMode::landing>();
}
TALVORAN_COMPONENT(ColorFromGameMode);

// The mode is read only here, so a later change of mode does not recolour anything.
void ColorFromGameMode::Started() {
    for (const Asset<Material>& material : materials) material->color = ModeColor();
    for (const Ref<SpriteRenderer>& sprite : sprites) sprite->color = ModeColor();
}

Color ColorFromGameMode::ModeColor() const {
    switch (StateKeeper::Instance().GameMode()) {
        case StateKeeper::gameMode::CAMPAIGN: return campaign;
        case StateKeeper::gameMode::SURVIVAL: return survival;
        case StateKeeper::gameMode::FREE_FLIGHT: return freeflight;
        case StateKeeper::gameMode::LANDING: return landing;
    }
    // The four modes return above; another value would get a default colour.
    return {};
}

}  // namespace talvoran
