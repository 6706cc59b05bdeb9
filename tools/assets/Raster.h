#pragma once

#include "Mesh.h"
#include "Picture.h"

namespace talvoran::assets {

/// Draws a mesh whose positions are pixels, with y down and z away. `paint` is called for each pixel that a face
/// covers and no nearer one has, with the face's colour and its normal there.
void Rasterise(const Mesh& mesh, glm::ivec2 size,
               const std::function<void(int x, int y, vec4 colour, vec3 normal)>& paint);

}  // namespace talvoran::assets
