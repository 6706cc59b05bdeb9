#pragma once

#include <string>

#include "engine/scene/Asset.h"

namespace talvoran {

/// A content file as plain text.
struct TextAsset {
    std::string path;
    std::string text;

    static Asset<TextAsset> Load(const std::string& path);
};

}  // namespace talvoran
