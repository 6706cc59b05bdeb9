#pragma once

#include <glm/glm.hpp>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace YAML {
class Node;
}

namespace talvoran::assets {

using glm::vec2;
using glm::vec3;
using glm::vec4;

/// A value in a recipe file, or the absence of one. Every mistake is thrown with its file and line.
/// The readers that take a fallback return it for an absent value; the others fail.
class Recipe {
public:
    static Recipe Load(const std::string& path);
    /// Loads the `.shared.yaml` file that this value names, relative to its own file.
    Recipe LoadShared() const;
    /// Of the file that this value stands in.
    std::string Folder() const;

    explicit operator bool() const { return present; }
    Recipe operator[](const std::string& key) const;
    std::vector<Recipe> Items(size_t atLeast = 0) const;
    std::vector<std::string> Keys() const;
    bool IsList() const;
    bool IsNumber() const;
    /// Fails on any other key, so that a misspelling is not silently ignored.
    void Allow(std::initializer_list<std::string_view> keys) const;

    std::string Text() const;
    float Number() const;
    float Number(float fallback) const { return present ? Number() : fallback; }
    int Count(int fallback) const;  ///< at least 1
    bool Flag() const;
    /// A list of numbers, or one number that stands for all of them.
    vec2 Vec2() const;
    vec3 Vec3() const;
    vec2 Vec2(vec2 fallback) const { return present ? Vec2() : fallback; }
    vec3 Vec3(vec3 fallback) const { return present ? Vec3() : fallback; }
    /// "#rrggbb" or "#rrggbbaa".
    vec4 Colour(float alpha = 1) const;

    [[noreturn]] void Fail(const std::string& reason) const;

private:
    Recipe Child(const YAML::Node& child) const;

    std::shared_ptr<const YAML::Node> node;  ///< the parent, where the value is absent
    std::string file;
    std::string missingKey;
    bool present = true;
};

}  // namespace talvoran::assets
