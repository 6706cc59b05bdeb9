#pragma once

#include "engine/render/Mesh.h"

#include <filesystem>
#include <map>
#include <optional>

namespace talvoran {

/// The geometry of a binary glTF file, mirrored in x into our left-handed space. Use it through Mesh::Load.
class Model {
public:
    /// Throws, naming the file, if it cannot be read.
    explicit Model(const std::filesystem::path& file);

    static std::shared_ptr<Model> Load(const std::string& name);

    Mesh& Whole() { return *whole; }
    /// A named node's own triangles, without those of its children. Null if there is none.
    Mesh* Part(const std::string& name);

private:
    std::optional<Mesh> whole;
    std::map<std::string, Mesh> parts;
};

}  // namespace talvoran
