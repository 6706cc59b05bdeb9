#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

/// Gives a button one of the interface sounds.
class ButtonAudio : public Component {
public:
    enum class AudioEffect { Click, Confirm, Cancel, Cash, Denied, WeaponReload };

    AudioEffect Sfx = AudioEffect::Click;

    void Play() const;

    static void Describe(Type<ButtonAudio>& type);
};

}  // namespace talvoran
