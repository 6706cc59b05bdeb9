/*
 * Makes a clip from a sound file's header, and throws if the file cannot be read as sound or has
 * more than two channels.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.hh>
#include <stdexcept>

#include "engine/system/Paths.h"

namespace talvoran {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& contentPath) {
    const std::string file = Paths::Content(contentPath);
    const SndfileHandle sound(file);
    if (sound.error()) throw std::runtime_error(contentPath + " is not a sound: " + sound.strError());
    if (sound.channels() > 2) throw std::runtime_error(contentPath + " is neither mono nor stereo");
    // Frames count once for all channels, so 88200 at 44100 a second give 2 seconds, mono or
    // stereo.
    const double length = static_cast<double>(sound.frames()) / sound.samplerate();
    return std::make_shared<AudioClip>(AudioClip{contentPath, file, static_cast<float>(length)});
}

}  // namespace talvoran
