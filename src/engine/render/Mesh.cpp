/*
 * Supplies meshes from built-in shapes, model files or a function that makes them, with their
 * bounds. LetGo frees the vertices and indices of a mesh that can be had again, and Vertices and
 * Indices bring them back on demand. The bounds and the index count stay meanwhile, so a mesh can
 * still be placed and culled.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Model.h"
#include "engine/scene/Asset.h"
#include "engine/system/Paths.h"

#include <algorithm>
#include <stdexcept>

namespace talvoran {
namespace {

/// Squares of 1 m, each facing along a normal and lying the given distance from the origin.
std::shared_ptr<Mesh> Squares(std::initializer_list<Vec3> normals, float distance) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Vec3& normal : normals) {
        // A normal along y needs another up axis, as its cross product with (0, 1, 0) would be
        // zero.
        const Vec3 up = normal.y == 0 ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
        const Vec3 right = glm::cross(normal, up);
        // The size is read before this square's corners are added, so the second square's indices
        // start at 4.
        for (const std::uint32_t index : GridIndices(2, 2)) indices.push_back(index + vertices.size());
        for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)})
            vertices.push_back({.position = normal * distance + right * (uv.x - 0.5f) + up * (uv.y - 0.5f),
                                .normal = normal,
                                .uv = uv});
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

std::shared_ptr<Mesh> Sphere() {
    // This makes 48 by 24 cells. The first and last columns share their places but have u 0 and 1,
    // so a picture closes without running backwards across the last cell.
    constexpr int columns = 49, rows = 25;
    std::vector<Vertex> vertices;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const Vec2 uv(column / (columns - 1.0f), row / (rows - 1.0f));
            const float longitude = (uv.x - 0.5f) * 2 * Pi, latitude = (uv.y - 0.5f) * Pi;
            const Vec3 normal(std::sin(longitude) * std::cos(latitude), std::sin(latitude),
                              -std::cos(longitude) * std::cos(latitude));
            vertices.push_back({.position = normal * 0.5f, .normal = normal, .uv = uv});
        }
    return std::make_shared<Mesh>(std::move(vertices), GridIndices(columns, rows));
}

std::shared_ptr<Mesh> BuiltIn(const std::string& name) {
    // Built at the first call and shared from then on. They have neither a file nor a maker, so
    // LetGo leaves them whole.
    static const std::pair<const char*, std::shared_ptr<Mesh>> meshes[] = {
        {"quad", Squares({{0, 0, -1}}, 0)},
        {"plane", Squares({{0, 1, 0}}, 0)},
        {"cube", Squares({{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}, 0.5f)},
        {"sphere", Sphere()}};
    for (const auto& [builtInName, mesh] : meshes)
        if (name == builtInName) return mesh;
    return nullptr;
}

}  // namespace

Rgba8 Pack(const Color& color) {
    const auto byte = [](float value) {
        // Rounds to the nearest, so 0.5 becomes 128. NaN fails the comparison and becomes 0.
        return static_cast<std::uint8_t>(value > 0 ? std::min(value, 1.0f) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Mesh::Mesh(std::vector<Vertex> newVertices, std::vector<std::uint32_t> newIndices)
    : vertices(std::move(newVertices)), indices(std::move(newIndices)), indexCount(indices.size()) {
    if (std::ranges::any_of(indices, [&](std::uint32_t index) { return index >= vertices.size(); }))
        throw std::runtime_error("a triangle names a vertex that its mesh does not have");
    // Starting from a vertex rather than the origin keeps the bounds tight for a mesh that lies
    // far from it.
    Vec3 low = vertices.empty() ? Vec3(0) : vertices[0].position, high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    bounds = Bounds::Between(low, high);
}

// The maker must give the same triangles each time, because ReadAgain does not work out the bounds
// or the index count anew.
Mesh::Mesh(Triangles made, Making makeAgain) : Mesh(std::move(made.vertices), std::move(made.indices)) {
    make = std::move(makeAgain);
}

std::shared_ptr<Mesh> Mesh::Load(const std::string& name) {
    if (auto mesh = BuiltIn(name)) return mesh;
    // The text after '#' names a part; without it the whole model is taken.
    const size_t mark = name.find('#');
    const auto model = LoadAsset<Model>(name.substr(0, mark));
    Mesh* mesh = mark == std::string::npos ? &model->Whole() : model->Part(name.substr(mark + 1));
    if (!mesh) throw std::runtime_error("the model has no such part: " + name);
    mesh->file = name;
    // This pointer leads to the mesh but shares ownership of the model that holds it, so the model
    // lives as long as the mesh is in use.
    return {model, mesh};
}

const std::vector<Vertex>& Mesh::Vertices() const {
    ReadAgain();
    return vertices;
}

const std::vector<std::uint32_t>& Mesh::Indices() const {
    ReadAgain();
    return indices;
}

void Mesh::LetGo() const {
    // Without a file or a maker the data could not be had again, so it stays. References that
    // Vertices or Indices gave out earlier see empty vectors after this.
    if ((file.empty() && !make) || letGo) return;
    letGo = true;
    // Assigning {} would keep the memory: a vector gives it back only when it is swapped or moved over.
    std::vector<Vertex>().swap(vertices);
    std::vector<std::uint32_t>().swap(indices);
}

void Mesh::ReadAgain() const {
    if (!letGo) return;
    if (make) {
        Triangles made = make();
        vertices = std::move(made.vertices);
        indices = std::move(made.indices);
        // Cleared only once both vectors are back, so if the maker throws, the next call tries
        // again.
        letGo = false;
        return;
    }
    const size_t mark = file.find('#');
    // A separate model is read just for its arrays, which are moved out before it goes.
    Model model(Paths::Content(file.substr(0, mark)));
    Mesh* fresh = mark == std::string::npos ? &model.Whole() : model.Part(file.substr(mark + 1));
    if (!fresh) throw std::runtime_error("the model has no such part: " + file);
    vertices = std::move(fresh->vertices);
    indices = std::move(fresh->indices);
    letGo = false;
}

std::vector<std::uint32_t> GridIndices(int columns, int rows) {
    std::vector<std::uint32_t> indices;
    for (int row = 0; row + 1 < rows; ++row)
        for (int column = 0; column + 1 < columns; ++column) {
            const std::uint32_t near = row * columns + column, far = near + columns;
            // Both triangles share the edge from near + 1 to far, the same split that
            // HeightField::Sample assumes. A 2 by 2 grid gives 0, 2, 1 and 1, 2, 3; fewer than two
            // rows or columns give nothing.
            indices.insert(indices.end(), {near, far, near + 1, near + 1, far, far + 1});
        }
    return indices;
}

}  // namespace talvoran
