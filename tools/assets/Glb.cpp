/*
 * Packs parts into one binary glTF file. AddAccessor appends an array to the buffer and describes
 * it in the JSON; AddPart uses it to give each part a mesh and a node. WriteGlb can only state the
 * buffer's length and dump the JSON once the last part is in.
 */
#include <array>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "Mesh.h"

namespace talvoran::assets {
namespace {

using nlohmann::json;

constexpr int FloatType = 5126, IndexType = 5125, VertexBuffer = 34962, IndexBuffer = 34963;

// Turns the game's left-handed axes into glTF's right-handed ones. Positions, normals and pivots
// all have to pass through it.
vec3 RightHanded(vec3 v) { return {-v.x, v.y, v.z}; }
json Triple(vec3 v) { return {v.x, v.y, v.z}; }

/// A glTF document and its one buffer, while they are put together.
struct Document {
    template <class T>
    size_t AddAccessor(const std::vector<T>& values, const char* type) {
        constexpr bool indices = std::is_integral_v<T>;
        const size_t index = root["accessors"].size(), length = values.size() * sizeof(T);
        root["bufferViews"].push_back({{"buffer", 0},
                                       {"byteOffset", buffer.size()},
                                       {"byteLength", length},
                                       {"target", indices ? IndexBuffer : VertexBuffer}});
        root["accessors"].push_back({{"bufferView", index},
                                     {"componentType", indices ? IndexType : FloatType},
                                     {"count", values.size()},
                                     {"type", type}});
        // Comes last, as the offset above is the size before this array. Elements are 4 to 16
        // bytes in steps of four, so offsets stay aligned.
        buffer.append(reinterpret_cast<const char*>(values.data()), length);
        return index;
    }

    void AddPart(const Part& part, bool withUv) {
        std::vector<vec3> positions, normals;
        std::vector<vec4> colours;
        std::vector<vec2> uvs;
        std::vector<uint32_t> indices;
        std::map<std::array<float, 12>, uint32_t> known;
        vec3 low(INFINITY), high(-INFINITY);
        const auto addCorner = [&](const Corner& corner, vec4 c) {
            const vec3 p = RightHanded(corner.position), n = RightHanded(corner.normal);
            // Zeroed when unused, or corners that differ in nothing else would not be merged.
            const vec2 uv = withUv ? corner.uv : vec2(0);
            // Corners alike in all twelve numbers share one vertex; a new one gets the index at
            // which it is about to be stored. Where normals or colours differ, as at a hard edge,
            // each keeps its own.
            const auto [entry, isNew] = known.try_emplace(
                {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a, uv.x, uv.y}, uint32_t(positions.size()));
            indices.push_back(entry->second);
            if (!isNew) return;
            positions.push_back(p);
            normals.push_back(n);
            colours.push_back(c);
            uvs.push_back(uv);
            low = glm::min(low, p);
            high = glm::max(high, p);
        };
        for (const Face& face : part.mesh.faces) {
            // Cuts the face into a fan, which needs it to be convex: four corners give (0, 2, 1)
            // and (0, 3, 2).
            for (size_t i = 2; i < face.corners.size(); ++i) {
                // Negating x mirrors the face, so it is wound the other way.
                for (size_t corner : {size_t(0), i, i - 1}) addCorner(face.corners[corner], face.colour);
            }
        }
        json attributes;
        attributes["POSITION"] = AddAccessor(positions, "VEC3");
        // glTF demands bounds for positions. back() is their accessor only until the next one is
        // added.
        root["accessors"].back().update({{"min", Triple(low)}, {"max", Triple(high)}});
        attributes["NORMAL"] = AddAccessor(normals, "VEC3");
        attributes["COLOR_0"] = AddAccessor(colours, "VEC4");
        if (withUv) attributes["TEXCOORD_0"] = AddAccessor(uvs, "VEC2");
        const json primitive = {{"attributes", attributes}, {"indices", AddAccessor(indices, "SCALAR")}};
        const size_t index = root["nodes"].size();
        root["meshes"].push_back({{"name", part.name}, {"primitives", json::array({primitive})}});
        root["nodes"].push_back(
            {{"name", part.name}, {"mesh", index}, {"translation", Triple(RightHanded(part.pivot))}});
        root["scenes"][0]["nodes"].push_back(index);
    }

    json root = {{"asset", {{"version", "2.0"}, {"generator", "talvoran-assets"}}}, {"scene", 0}};
    std::string buffer;
};

}  // namespace

void WriteGlb(const std::string& path, const std::vector<Part>& parts, bool withUv) {
    Document document;
    for (const Part& part : parts) document.AddPart(part, withUv);
    document.root["buffers"][0]["byteLength"] = document.buffer.size();
    std::string text = document.root.dump();
    // Chunks have to be multiples of four long, and JSON may end in spaces: 61 bytes become 64.
    text.resize((text.size() + 3) / 4 * 4, ' ');

    std::ofstream file(path, std::ios::binary);
    const auto word = [](size_t value) {
        return std::string{char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
    };
    // 28 is the 12 bytes of file header and 8 before each of the two chunks.
    file << "glTF" << word(2) << word(28 + text.size() + document.buffer.size());
    file << word(text.size()) << "JSON" << text;
    file << word(document.buffer.size()) << "BIN" << '\0' << document.buffer;
    // Also catches a file that could not be opened, as the stream stays failed.
    if (!file.flush()) throw std::runtime_error(path + ": cannot be written");
}

}  // namespace talvoran::assets
