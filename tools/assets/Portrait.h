#pragma once

#include "Mesh.h"
#include "Picture.h"
namespace talvoran::assets {

/// A model seen from ahead and above, on a square tile with room for a name below it.
Grid<vec4> DrawPortrait(Mesh mesh);

}  // namespace talvoran::assets
