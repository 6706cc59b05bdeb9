#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Object.h"

namespace talvoran {

/// One line on the radio.
struct AvtMessage {
    enum class Icon { AWACS, PILOT, BOEING, SOLDIER, CAPTAIN, CIVIL, HELI_PILOT };

    std::string tag;  ///< the text's key
    std::string msg;  ///< filled from `tag` by whoever holds the line
    Icon icon = Icon::AWACS;
    Asset<AudioClip> audio;
    float duration = 4;        ///< seconds
    bool priorityMsg = false;  ///< may cut an ordinary line short, and is never dropped
    bool warningMsg = false;   ///< also flashes the display's warning
    bool played = false;

    static void Describe(Type<AvtMessage>& type);
};

}  // namespace talvoran
