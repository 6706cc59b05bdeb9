/*
 * Draws a full-screen picture whose opacity moves toward clear or opaque. Begin sets the starting
 * opacity and enables the component; Gui advances it, and at the end disables the component and
 * runs the callback.
 */
#include "game/presentation/effects/FadeInOut.h"

#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "engine/system/Screen.h"
#include "engine/ui/ImmediateGui.h"

namespace talvoran {

void FadeInOut::Describe(Type<FadeInOut>& type) {
    type.Order(-5)
        .Field<&FadeInOut::fadeOutTexture>()
        .Field<&FadeInOut::fadeSpeed>()
        .Field<&FadeInOut::drawDepth>()
        .Field<&FadeInOut::fadeOnStart>()
        .Operation("fadeIn", [](FadeInOut& self) { self.fadeIn(); })
        .Operation("fadeOut", [](FadeInOut& self) { self.fadeOut(); })
        .Operation("Lockblack", &FadeInOut::Lockblack)
        .Operation("Clear", &FadeInOut::Clear);
}
TALVORAN_COMPONENT(FadeInOut);

void FadeInOut::Started() {
    if (fadeOnStart) fadeIn();
}

void FadeInOut::Begin(float direction, Callback call) {
    if (call) callback = std::move(call);
    lockBlack = false;
    covers = true;
    fadeDir = direction;
    alpha = direction < 0 ? 1 : 0;
    SetEnabled(true);
}

// Does not run a waiting callback, which stays for the next fade that reaches its end.
void FadeInOut::Clear() {
    alpha = 0;
    SetEnabled(false);
}

void FadeInOut::Gui() {
    // At 0.3 and two passes a frame, a full fade takes about 1.7 seconds of game time. At a time
    // scale of zero it stands still.
    if (!lockBlack) alpha = Clamp01(alpha + fadeDir * fadeSpeed * Time::Delta());
    const GuiPen pen{drawDepth, lockBlack ? Color{0, 0, 0, 1} : Color().WithAlpha(alpha)};
    if (covers) pen.Picture({0, 0, Screen::Size().x, Screen::Size().y}, fadeOutTexture);
    // The exact comparison works because clamping yields precisely 0 or 1.
    if (lockBlack || alpha != (fadeDir < 0 ? 0 : 1)) return;
    SetEnabled(false);
    Log::Info(fadeDir < 0 ? "The screen has faded in" : "The screen has faded out");
    // The callback is taken out and the component disabled beforehand, so the callback can itself
    // start a fade with a new callback.
    if (const Callback finished = std::exchange(callback, {})) finished();
}

}  // namespace talvoran
