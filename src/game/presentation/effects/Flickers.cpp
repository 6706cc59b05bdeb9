/*
 * Drives three small independent effects: a jittering muzzle flash, a looping flipbook and a
 * pulsing trail. The first works in physics steps, the second in a routine and the third in
 * frames.
 */
#include "game/presentation/effects/Flickers.h"

#include "engine/math/Random.h"
#include "engine/render/effects/Trail.h"
#include "engine/scene/Type.h"

namespace talvoran {

void MuzzleController::Describe(Type<MuzzleController>& type) {
    type.Field<&MuzzleController::scaleFactor>().Field<&MuzzleController::rotationFactor>();
}
TALVORAN_COMPONENT(MuzzleController);

void MuzzleController::Step() {
    // One scale serves both width and height, so the flash keeps its proportions.
    const float scale = Random::Range(0.5f, scaleFactor);
    Owner().SetLocalRotation(AngleAxis(Random::Range(0.f, rotationFactor), Axis::Forward));
    Owner().SetLocalScale({scale, scale, 1});
}

void TextureAnim::Describe(Type<TextureAnim>& type) {
    type.Field<&TextureAnim::fps>()
        .Field<&TextureAnim::interval>()
        .Field<&TextureAnim::rend>()
        .Field<&TextureAnim::offsets>()
        .Operation("Play", &TextureAnim::Play);
}
TALVORAN_COMPONENT(TextureAnim);

// A rate of 25 gives an interval of 0.04 seconds, while 0 keeps the interval that was set. The old
// routine stops first, so that two never compete for one offset. An empty list starts none, as
// CPlay takes a remainder by its count.
void TextureAnim::Play() {
    if (fps != 0) interval = 1 / fps;
    StopRoutine("CPlay");
    if (!offsets.empty()) StartRoutine("CPlay", CPlay());
}

Routine TextureAnim::CPlay() {
    for (int page = 0;; page = (page + 1) % offsets.Count()) {
        rend->OwnMaterial().main.offset = offsets[page];
        co_await Seconds(interval);
    }
}

void TrailMove::Describe(Type<TrailMove>& type) {
    type.Field<&TrailMove::min>().Field<&TrailMove::max>().Field<&TrailMove::speed>();
}
TALVORAN_COMPONENT(TrailMove);

void TrailMove::Started() {
    trail = Get<Trail>();
    if (!trail) Log::Error("Needs TrailRenderer Component to work.");
}

// The sign of the speed holds the present direction: positive widens the trail, negative narrows
// it.
void TrailMove::Frame() {
    if (!trail) return;
    trail->startWidth += speed * Time::Delta();
    // Always back toward the range: a mere flip would stick outside it after a long frame.
    if (trail->startWidth > max) speed = -std::abs(speed);
    if (trail->startWidth < min) speed = std::abs(speed);
}

}  // namespace talvoran
