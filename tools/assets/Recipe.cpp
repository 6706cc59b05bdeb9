/*
 * Wraps YAML nodes so that recipes can be read with defaults and with errors that name the file
 * and line. Looking up a missing key does not fail: it gives an absent recipe, and only a getter
 * that needs a value complains. The typed getters check the form of a value before they convert
 * it, and nearly every complaint goes through Fail, which throws.
 */
#include "Recipe.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <filesystem>

namespace talvoran::assets {

Recipe Recipe::Load(const std::string& path) {
    Recipe recipe;
    recipe.file = path;
    try {
        return recipe.Child(YAML::LoadFile(path));
    } catch (const YAML::Exception& error) {
        // Marks count lines from 0, editors from 1.
        throw std::runtime_error(path + ":" + std::to_string(error.mark.line + 1) + ": " + error.msg);
    }
}

std::string Recipe::Folder() const { return std::filesystem::absolute(file).parent_path(); }

Recipe Recipe::LoadShared() const {
    // The name is relative to the folder of the recipe that uses it: `../common/wheel` in
    // parts/jet.yaml finds common/wheel.shared.yaml.
    const auto path = std::filesystem::path(file).parent_path() / (Text() + ".shared.yaml");
    if (!std::filesystem::exists(path)) Fail("there is no " + path.string());
    return Load(path.lexically_normal());
}

Recipe Recipe::Child(const YAML::Node& child) const {
    Recipe result;
    result.file = file;
    result.node = std::make_shared<YAML::Node>(child);
    return result;
}

Recipe Recipe::operator[](const std::string& key) const {
    if (present && !node->IsMap()) Fail("expected keys and values");
    if (present && (*node)[key]) return Child((*node)[key]);
    // The copy keeps the parent's node, so that Fail can still point to a line: that of the
    // mapping which lacks the key. Further lookups on it stay absent.
    Recipe absent = *this;
    absent.present = false;
    absent.missingKey = key;
    return absent;
}

// An absent list counts as empty, so optional ones can be looped over directly. If entries are
// required, Fail reports the key as missing.
std::vector<Recipe> Recipe::Items(size_t atLeast) const {
    std::vector<Recipe> items;
    if (present) {
        if (!IsList()) Fail("expected a list");
        for (const YAML::Node& item : *node) items.push_back(Child(item));
    }
    if (items.size() < atLeast) Fail("expected at least " + std::to_string(atLeast) + " entries");
    return items;
}

std::vector<std::string> Recipe::Keys() const {
    std::vector<std::string> keys;
    if (!present) return keys;
    if (!node->IsMap()) Fail("expected keys and values");
    for (const auto& entry : *node) keys.push_back(entry.first.Scalar());
    return keys;
}

bool Recipe::IsList() const { return present && node->IsSequence(); }

bool Recipe::IsNumber() const {
    float value = 0;
    // YAML also accepts infinity and not-a-number as floats, which are refused here.
    return present && YAML::convert<float>::decode(*node, value) && std::isfinite(value);
}

void Recipe::Allow(std::initializer_list<std::string_view> keys) const {
    for (const std::string& key : Keys()) {
        // Without this a misspelt key would pass for an absent one and quietly take its default.
        // Failing on the key's own value gives its line.
        if (std::ranges::find(keys, key) == keys.end()) (*this)[key].Fail("unknown key '" + key + "'");
    }
}

std::string Recipe::Text() const {
    if (!present || !node->IsScalar()) Fail("expected a text");
    return node->Scalar();
}

float Recipe::Number() const {
    if (!IsNumber()) Fail("expected a number");
    return node->as<float>();
}

int Recipe::Count(int fallback) const {
    // The fallback passes through the same range check. Fractions are cut off, so 2.7 counts as 2.
    const float count = Number(float(fallback));
    if (count < 1 || count > 8192) Fail("expected a count from 1 to 8192");
    return int(count);
}

bool Recipe::Flag() const {
    bool value = false;
    if (present && !YAML::convert<bool>::decode(*node, value)) Fail("expected true or false");
    return value;
}

vec2 Recipe::Vec2() const {
    // A single number fills both values, as it fills all three in Vec3: a scale of 2 is even in
    // each direction.
    if (!IsList()) return vec2(Number());
    const auto items = Items(2);
    return {items[0].Number(), items[1].Number()};
}

vec3 Recipe::Vec3() const {
    if (!IsList()) return vec3(Number());
    const auto items = Items(3);
    return {items[0].Number(), items[1].Number(), items[2].Number()};
}

vec4 Recipe::Colour(float alpha) const {
    const std::string text = Text();
    // Once the length and digits are checked, std::stoi below cannot fail. In `#ff8000` channel 1
    // reads `80`, which is 128 / 255 or about 0.5. Only the nine-character form carries its own
    // alpha.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        Fail("unknown colour '" + text + "'");
    }
    const auto channel = [&](int i) { return float(std::stoi(text.substr(1 + 2 * i, 2), nullptr, 16)) / 255; };
    return {channel(0), channel(1), channel(2), text.size() == 9 ? channel(3) : alpha};
}

// Does not return, so callers go straight on to use the value they checked. For an absent recipe
// the given reason gives way to the name of the missing key.
void Recipe::Fail(const std::string& reason) const {
    throw std::runtime_error(file + ":" + std::to_string(node->Mark().line + 1) + ": " +
                             (present ? reason : "'" + missingKey + "' is missing"));
}

}  // namespace talvoran::assets
