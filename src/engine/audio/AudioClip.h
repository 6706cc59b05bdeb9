#pragma once

#include <memory>
#include <string>

namespace talvoran {

/// A WAV or Ogg file. Loading reads only its length; the samples are decoded when it is first heard.
struct AudioClip {
    std::string name;  ///< its content path, such as "sound/ui/click.wav"
    std::string file;
    float length = 0;  ///< seconds

    static std::shared_ptr<AudioClip> Load(const std::string& contentPath);
};

}  // namespace talvoran
