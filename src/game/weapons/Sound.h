#pragma once

#include "engine/audio/AudioSource.h"
#include "game/app/StateKeeper.h"

namespace talvoran {

/// Mutes the source, if there is one, when sound is off in the settings.
inline Ref<AudioSource> MutedBySettings(Ref<AudioSource> source) {
    if (source && !StateKeeper::Instance().soundOn) source->mute = true;
    return source;
}

}  // namespace talvoran
