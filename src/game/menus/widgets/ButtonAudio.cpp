/*
 * Maps the sound chosen for a button to the matching `AudioHolder` call, which the "Play"
 * operation triggers by name.
 */
#include "game/menus/widgets/ButtonAudio.h"

#include "engine/scene/Type.h"
#include "game/app/AudioHolder.h"

namespace talvoran {

void ButtonAudio::Describe(Type<ButtonAudio>& type) {
    type.Field<&ButtonAudio::Sfx>().Operation("Play", &ButtonAudio::Play);
}
TALVORAN_COMPONENT(ButtonAudio);

void ButtonAudio::Play() const {
    // There is no default case, so a new enumerator stays silent until it gets its own line here.
    switch (Sfx) {
        case AudioEffect::Click: return AudioHolder::Click();
        case AudioEffect::Confirm: return AudioHolder::Confirm();
        case AudioEffect::Cancel: return AudioHolder::Cancel();
        case AudioEffect::Cash: return AudioHolder::Cash();
        case AudioEffect::Denied: return AudioHolder::Denied();
        case AudioEffect::WeaponReload: return AudioHolder::WeaponReload();
    }
}

}  // namespace talvoran
