/*
 * Turns a binary glTF file into one mesh for the whole model and one for each named node that has
 * triangles. The constructor walks the nodes from parent to child, carrying each placement down,
 * and adds every triangle primitive twice: in the model's space, and about the node's own pivot.
 * Geometry gathers the vertices and indices, which ReadAccessor first widens to doubles whatever
 * their type in the file. Any failure on the way comes out as one exception that names the file.
 */
#include "engine/render/Model.h"

#include <tiny_gltf.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <cstring>
#include <numeric>
#include <stdexcept>

#include "engine/system/Paths.h"

namespace talvoran {
namespace {

// Copies the bytes out, as they need not be aligned for T. A normalized byte of 255 reads as 1,
// and a plain one as 255.
template <class T>
double ReadNumber(const unsigned char* bytes, bool normalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return normalized ? static_cast<double>(value) / std::numeric_limits<T>::max() : value;
}

/// Components that the file leaves out read as 1.
std::vector<glm::dvec4> ReadAccessor(const tinygltf::Model& file, int index) {
    const tinygltf::Accessor& accessor = file.accessors.at(index);
    const tinygltf::BufferView& view = file.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& bytes = file.buffers.at(view.buffer).data;
    const int stride = accessor.ByteStride(view), width = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int components = std::min(tinygltf::GetNumComponentsInType(accessor.type), 4);
    const size_t start = view.byteOffset + accessor.byteOffset;
    // The last element needs only its own bytes, not a full stride: three positions of 12 bytes at
    // a stride of 32 need 2 * 32 + 12 = 76. Testing the count against the buffer first keeps the
    // product small.
    if (stride <= 0 || accessor.count == 0 || accessor.count > bytes.size() || start > bytes.size() ||
        start + (accessor.count - 1) * stride + components * width > bytes.size())
        throw std::runtime_error("an accessor reaches outside its buffer");

    const auto read = accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT ? ReadNumber<float>
                      : width == 1                                            ? ReadNumber<std::uint8_t>
                      : width == 2                                            ? ReadNumber<std::uint16_t>
                                                                              : ReadNumber<std::uint32_t>;
    std::vector<glm::dvec4> values(accessor.count, glm::dvec4(1));
    for (size_t i = 0; i < values.size(); ++i)
        for (int c = 0; c < components; ++c)
            values[i][c] = read(&bytes[start + i * stride + c * width], accessor.normalized);
    return values;
}

struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    // Appends one primitive, so several can share the arrays. The mirror at the root makes the
    // determinant of a plain node negative, and its triangles are turned round; a node that
    // mirrors once more has a positive one and keeps the file's order.
    void Add(const tinygltf::Model& file, const tinygltf::Primitive& primitive, const glm::mat4& placement) {
        const auto attribute = [&](const char* name) {
            const auto found = primitive.attributes.find(name);
            return found == primitive.attributes.end() ? std::vector<glm::dvec4>() : ReadAccessor(file, found->second);
        };
        const auto positions = attribute("POSITION"), normals = attribute("NORMAL");
        const auto colors = attribute("COLOR_0"), uvs = attribute("TEXCOORD_0");
        // The inverse transpose keeps normals at right angles to their surface under uneven
        // scaling, which the placement itself would not.
        const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(placement)));
        const size_t firstVertex = vertices.size(), firstIndex = indices.size();
        for (size_t i = 0; i < positions.size(); ++i) {
            Vertex& vertex = vertices.emplace_back();
            vertex.position = placement * glm::vec4(glm::vec3(positions[i]), 1);
            if (i < normals.size()) vertex.normal = glm::normalize(turn * glm::vec3(normals[i]));
            if (i < colors.size()) {
                const glm::vec4 color(colors[i]);
                vertex.color = Pack(Color{color.x, color.y, color.z, color.w});
            }
            // glTF counts v from the top of the picture and Vertex from the bottom, so 0.25
            // becomes 0.75.
            if (i < uvs.size()) vertex.uv = Vec2(uvs[i].x, 1 - uvs[i].y);
        }
        // Indices in the file count from the primitive's own first vertex, so they are shifted
        // past the vertices already here.
        if (primitive.indices >= 0) {
            for (const glm::dvec4& index : ReadAccessor(file, primitive.indices))
                indices.push_back(firstVertex + static_cast<std::uint32_t>(index.x));
        } else {
            // Without indices the vertices are taken in order: six of them after 100 others give
            // 100 to 105.
            indices.resize(firstIndex + positions.size());
            std::iota(indices.begin() + firstIndex, indices.end(), firstVertex);
        }
        // Drops an incomplete last triangle, so 8 indices become 6. This keeps the swap below in
        // range and the next primitive starting on a whole triangle.
        indices.resize(indices.size() / 3 * 3);
        // The file's fronts run anticlockwise, and the model looks the same in both spaces.
        if (glm::determinant(placement) < 0)
            for (size_t i = firstIndex; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    }
};

// A node gives either a full matrix or separate parts, applied as scale, then rotation, then
// translation. The file stores a quaternion's w last, while glm takes it first.
glm::mat4 LocalMatrix(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) return glm::mat4(glm::make_mat4(node.matrix.data()));
    glm::dmat4 matrix(1);
    if (node.translation.size() == 3) matrix = glm::translate(matrix, glm::make_vec3(node.translation.data()));
    if (const auto& q = node.rotation; q.size() == 4) matrix *= glm::mat4_cast(glm::dquat(q[3], q[0], q[1], q[2]));
    if (node.scale.size() == 3) matrix = glm::scale(matrix, glm::make_vec3(node.scale.data()));
    return glm::mat4(matrix);
}

}  // namespace

Model::Model(const std::filesystem::path& path) try {
    tinygltf::Model file;
    std::string error, warning;
    if (!tinygltf::TinyGLTF().LoadBinaryFromFile(&file, &error, &warning, path.string()))
        throw std::runtime_error(error);

    std::vector<std::pair<int, glm::mat4>> pending;
    // A file that names no default scene has -1 here and gets its first scene. The mirror sits
    // above the roots, so it reaches every node.
    for (const int root : file.scenes.at(std::max(file.defaultScene, 0)).nodes)
        pending.emplace_back(root, glm::scale(glm::mat4(1), glm::vec3(-1, 1, 1)));

    Geometry all;
    // Goes by index, since adding children may move the vector's storage.
    for (size_t next = 0; next < pending.size(); ++next) {
        // A tree visits each node at most once, so more visits than nodes mean a loop or a shared
        // child; a loop would otherwise never end.
        if (next >= file.nodes.size()) throw std::runtime_error("its nodes do not form a tree");
        const tinygltf::Node& node = file.nodes.at(pending[next].first);
        const glm::mat4 placement = pending[next].second * LocalMatrix(node);
        for (const int child : node.children) pending.emplace_back(child, placement);
        if (node.mesh < 0) continue;

        Geometry part;
        glm::mat4 aboutPivot = placement;
        // Clears the translation but keeps rotation, scale and mirror; the pivot below holds what
        // was taken out.
        aboutPivot[3] = glm::vec4(0, 0, 0, 1);
        for (const tinygltf::Primitive& primitive : file.meshes.at(node.mesh).primitives)
            if (primitive.mode == TINYGLTF_MODE_TRIANGLES) {
                all.Add(file, primitive, placement);
                part.Add(file, primitive, aboutPivot);
            }
        Mesh mesh(std::move(part.vertices), std::move(part.indices));
        mesh.pivot = placement[3];
        // The first node of a name wins; a later namesake shows only in the whole.
        parts.emplace(node.name, std::move(mesh));
    }
    whole.emplace(std::move(all.vertices), std::move(all.indices));
} catch (const std::exception& error) {
    throw std::runtime_error("cannot read the model " + path.string() + ": " + error.what());
}

std::shared_ptr<Model> Model::Load(const std::string& name) { return std::make_shared<Model>(Paths::Content(name)); }

// The pointer leads into the map, so it lasts no longer than the model.
Mesh* Model::Part(const std::string& name) {
    const auto found = parts.find(name);
    return found == parts.end() ? nullptr : &found->second;
}

}  // namespace talvoran
