#pragma once

#include <string>

namespace talvoran::gl {

enum class Shader { Lit, Matte, Unlit, Ground, Water, Quads, Sky };

/// Optional work that a variant of a shader does.
enum ShaderFeature : unsigned {
    Textured = 1,   ///< reads the first texture
    Detailed = 2,   ///< reads the second texture
    Sharpened = 4,  ///< the ground: reads it again, finer, near the eye
};

std::string VertexSource(Shader shader, unsigned features);
std::string FragmentSource(Shader shader, unsigned features);

}  // namespace talvoran::gl
