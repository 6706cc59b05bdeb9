#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/system/List.h"

namespace talvoran::JsonHelper {

/// Reads `{"Items": [...]}`. Throws when the text is anything else.
template <class T>
List<T> FromJson(std::string_view json) {
    return nlohmann::json::parse(json).at("Items").get<std::vector<T>>();
}

}  // namespace talvoran::JsonHelper
