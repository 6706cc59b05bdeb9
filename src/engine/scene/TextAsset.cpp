/*
 * Reads a whole content file into a shared asset that keeps the path as it was given; an
 * unreadable file throws.
 */
#include "engine/scene/TextAsset.h"

#include "engine/system/Files.h"
#include "engine/system/Paths.h"

namespace talvoran {

Asset<TextAsset> TextAsset::Load(const std::string& path) {
    std::optional<std::string> text = Files::Read(Paths::Content(path));
    if (!text) throw std::runtime_error("cannot read \"" + path + "\"");
    return std::make_shared<TextAsset>(TextAsset{path, std::move(*text)});
}

}  // namespace talvoran
