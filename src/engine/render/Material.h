#pragma once

#include <map>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Asset.h"

namespace talvoran {

enum class Shading {
    Lit,       ///< sun, ambient light and gloss
    Matte,     ///< lit, with no gloss or picture: the cheapest
    Unlit,     ///< its colours as they are
    Alpha,     ///< unlit and see-through
    Additive,  ///< unlit, and adds its light
    Glass,     ///< lit and see-through
    // The landscape's own.
    Ground,
    Water,
    Sky,  ///< a dome round the eye, which covers all of its view: nothing is cleared beneath it
    Shadow,
};

/// How a surface looks. Renderers share one by naming its file ("materials/Flame.yaml"), or write one in place:
///
///     {shading: Additive, color: "#ffb060", texture: art/textures/flame.png, scale: [0.25, 1], offset: [0, 0],
///      doubleSided: true, fog: false, gloss: 0.5, textures: {_BumpMap: art/...png}, values: {_Shininess: 0.6}}
struct Material {
    /// A picture, and how it is laid on: uv * scale + offset, from its bottom left.
    struct Slot {
        Asset<Texture> texture;
        Vec2 scale{1};
        Vec2 offset;
        bool operator==(const Slot&) const = default;
    };

    Shading shading = Shading::Lit;
    Color color;
    Slot main;        ///< also known as "_MainTex"
    float gloss = 1;  ///< scales the mesh's own
    bool doubleSided = false;
    bool fog = true;
    bool vertexAlpha = false;  ///< when see-through, the mesh's alpha is opacity rather than gloss
    std::map<std::string, Slot, std::less<>> slots;
    std::map<std::string, glm::vec4, std::less<>> values;

    static Asset<Material> Load(const std::string& path);
    /// Changes only what the map names.
    void Apply(const Data& data);

    /// The picture of that name, added if it is new.
    Slot& Map(std::string_view name);
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    float GetFloat(std::string_view name, float fallback = 0) const { return GetVector(name, glm::vec4(fallback)).x; }
    void SetVector(std::string_view name, glm::vec4 value) { values[std::string(name)] = value; }
    glm::vec4 GetVector(std::string_view name, glm::vec4 fallback = {}) const;

    /// Whether they differ in colour at most, so that one call can draw both.
    bool DrawsLike(const Material& other) const;
};

/// A field that takes a material's file, or a map of changes to the material that it holds so far.
struct MaterialField {
    Asset<Material> asset;

    void Read(const Data& data, Reader& reader);
    bool operator==(const MaterialField&) const = default;
};

}  // namespace talvoran
