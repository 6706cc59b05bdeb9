/*
 * Reads materials from data and compares them for drawing. A file is applied to a fresh Material,
 * while a map in a field is applied to a copy of the one held so far.
 */
#include "engine/render/Material.h"

#include <tuple>

#include "engine/scene/Codec.h"

namespace talvoran {
namespace {

/// A material refers to assets only.
class NoObjects final : public Reader {
    Entity& Resolve(std::string_view, const Data& place) override { place.Fail("a material cannot refer to objects"); }
};

}  // namespace

Asset<Material> Material::Load(const std::string& path) {
    auto material = std::make_shared<Material>();
    material->Apply(Data::Load(path));
    return material;
}

void Material::Apply(const Data& data) {
    NoObjects reader;
    for (const Data& entry : data.Entries()) {
        // Returns whether the key matched, so the chain of || below stops at the field that took
        // the entry, and an unknown key falls through to Fail.
        const auto field = [&](std::string_view name, auto& value) {
            if (entry.Key() == name) ReadValue(entry, value, reader);
            return entry.Key() == name;
        };
        if (entry.Key() == "textures") {
            // Sets only the picture; a slot's scale and offset stay as they are, and "_MainTex"
            // reaches the main one.
            for (const Data& each : entry.Entries()) ReadValue(each, Map(each.Key()).texture, reader);
        } else if (entry.Key() == "values") {
            for (const Data& each : entry.Entries()) SetFloat(each.Key(), static_cast<float>(each.Number()));
        } else if (!(field("shading", shading) || field("color", color) || field("texture", main.texture) ||
                     field("scale", main.scale) || field("offset", main.offset) || field("gloss", gloss) ||
                     field("doubleSided", doubleSided) || field("fog", fog) || field("vertexAlpha", vertexAlpha))) {
            entry.Fail("a material has no field \"" + entry.Key() + "\"");
        }
    }
}

Material::Slot& Material::Map(std::string_view name) { return name == "_MainTex" ? main : slots[std::string(name)]; }

glm::vec4 Material::GetVector(std::string_view name, glm::vec4 fallback) const {
    const auto found = values.find(name);
    return found == values.end() ? fallback : found->second;
}

// Colour is left out because DrawList puts it into each instance's tint. A new field that changes
// the look must join this list, or unlike materials would be drawn as one.
bool Material::DrawsLike(const Material& other) const {
    const auto look = [](const Material& m) {
        return std::tie(m.shading, m.main, m.gloss, m.doubleSided, m.fog, m.vertexAlpha, m.slots, m.values);
    };
    return this == &other || look(*this) == look(other);
}

void MaterialField::Read(const Data& data, Reader& reader) {
    if (!data.IsMap()) return ReadValue(data, asset, reader);
    // The material may be shared with other holders, so the changes go to a copy.
    asset = std::make_shared<Material>(asset ? *asset : Material());
    asset->Apply(data);
}

}  // namespace talvoran
