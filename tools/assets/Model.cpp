/*
 * Turns a recipe's tree of shapes into painted parts, then writes them as a model and, if asked, a
 * portrait. BuildShape calls itself for groups and shared recipes, and each level places its
 * members' finished meshes as one. BuildModel pools the plain top-level shapes into the body and
 * gives each named one its own pivot. The palette is handed down the tree, so members can use
 * colours set above them.
 */
#include "Model.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Makers.h"
#include "Portrait.h"
#include "Shapes.h"

namespace talvoran::assets {
namespace {

// Groups count towards this as well as shared recipes, so it also limits honest nesting.
constexpr int MaxDepth = 16;

void Paint(Mesh& mesh, const Recipe& coat, const Palette& palette) {
    coat.Allow({"colour", "x", "y", "z", "sweep", "rake", "facing"});
    const float sweep = coat["sweep"].Number(0), rake = coat["rake"].Number(0);
    // Sweep and rake slant the z range: with a sweep of 0.5, a range of 0 to 1 covers z from -1 to
    // 0 at x = 2. The absolute x below does the same at x = -2.
    const std::pair<const char*, vec3> axes[] = {{"x", {1, 0, 0}}, {"y", {0, 1, 0}}, {"z", {sweep, rake, 1}}};
    std::vector<Mesh::Boundary> boundaries;
    for (const auto& axis : axes) {
        if (!coat[axis.first]) continue;
        const vec2 range = coat[axis.first].Vec2();
        const auto along = [direction = axis.second](vec3 p) { return glm::dot(direction, {std::abs(p.x), p.y, p.z}); };
        // A range becomes two boundaries, both negative between its ends. For 1 to 2, a point at
        // 1.5 gives -0.5 twice, and one at 3 gives -2 and 1, which is outside. The captures are
        // copies because the boundaries outlive this pass of the loop.
        boundaries.push_back([=](vec3 p) { return range.x - along(p); });
        boundaries.push_back([=](vec3 p) { return along(p) - range.y; });
    }
    mesh.Paint(boundaries, coat["facing"].Vec3(vec3(0)), palette(coat["colour"]));
}

// The order matters: paint comes after the shape's own placement, so its ranges are in the
// parent's axes, and before repeat and mirror, so the copies carry it too.
Mesh BuildShape(const Recipe& shape, const Palette& inherited, int depth) {
    shape.Allow({"loft",   "wing",  "lathe", "cylinder", "sphere", "box",    "plate",  "group", "use",    "palette",
                 "colour", "under", "edge",  "flaps",    "front",  "back",   "paint",  "sides", "crease", "open",
                 "taper",  "lean",  "at",    "turn",     "scale",  "repeat", "mirror", "part"});
    if (depth > MaxDepth) shape.Fail("a shared recipe uses itself");
    // BuildModel looks for parts among the top-level shapes alone, so a deeper one would be lost
    // without a word.
    if (depth > 0 && shape["part"]) shape.Fail("only a model's own top-level shapes can be parts");
    const Palette palette = inherited.With(shape["palette"], true);

    Mesh mesh;
    if (shape["use"]) {
        const Recipe shared = shape["use"].LoadShared();
        shared.Allow({"palette", "shapes"});
        const Palette merged = palette.With(shared["palette"], false);
        for (const Recipe& member : shared["shapes"].Items(1)) mesh.Append(BuildShape(member, merged, depth + 1));
    } else if (shape["group"]) {
        for (const Recipe& member : shape["group"].Items(1)) mesh.Append(BuildShape(member, palette, depth + 1));
    } else {
        mesh = BuildPrimitive(shape, palette);
    }
    mesh.Transform(Placement(shape));
    // No boundaries means whole faces. The facing's length of 0.3 sets the limit: 0.3 times the
    // cosine must reach 0.1, so a face has to point within about 70 degrees of straight down.
    if (shape["under"]) mesh.Paint({}, {0, -0.3f, 0}, palette(shape["under"]));
    for (const Recipe& coat : shape["paint"].Items()) Paint(mesh, coat, palette);

    if (const Recipe repeat = shape["repeat"]) {
        repeat.Allow({"count", "at", "turn", "scale"});
        Mesh copy = mesh;
        // The copy moves on from where it last stood, so steps add up: a count of 4 with `at` 2
        // along x puts copies at 2, 4 and 6. A scale compounds in the same way.
        for (int i = 1; i < repeat["count"].Count(2); ++i) {
            copy.Transform(Placement(repeat));
            mesh.Append(copy);
        }
    }
    if (shape["mirror"].Flag()) {
        Mesh other = mesh;
        other.Transform(glm::scale(glm::mat4(1), {-1, 1, 1}));
        mesh.Append(other);
    }
    return mesh;
}

}  // namespace

glm::mat4 Placement(const Recipe& recipe) {
    const vec3 turn = glm::radians(recipe["turn"].Vec3(vec3(0)));
    glm::mat4 matrix = glm::translate(glm::mat4(1), recipe["at"].Vec3(vec3(0)));
    // Each call multiplies on the right, so the last one written acts first on a point. Keys that
    // are absent leave their step without effect.
    matrix = glm::rotate(matrix, turn.y, {0, 1, 0});
    matrix = glm::rotate(matrix, turn.x, {1, 0, 0});
    matrix = glm::rotate(matrix, turn.z, {0, 0, 1});
    return glm::scale(matrix, recipe["scale"].Vec3(vec3(1)));
}

std::vector<Part> BuildModel(const Recipe& recipe) {
    recipe.Allow({"palette", "shapes", "uv", "portrait"});
    const Palette palette = Palette().With(recipe["palette"], true);
    std::vector<Part> parts{{"body", {}, {}}};
    for (const Recipe& shape : recipe["shapes"].Items(1)) {
        Mesh mesh = BuildShape(shape, palette, 0);
        if (!shape["part"]) {
            parts.front().mesh.Append(mesh);
            continue;
        }
        const vec3 pivot = shape["at"].Vec3(vec3(0));
        // Takes the shape's own `at` back out, so that the mesh lies about the pivot that is
        // stored beside it.
        mesh.Transform(glm::translate(glm::mat4(1), -pivot));
        parts.push_back({shape["part"].Text(), pivot, mesh});
    }
    // This drops the body too when no shape went into it.
    std::erase_if(parts, [](const Part& part) { return part.mesh.faces.empty(); });
    return parts;
}

void MakeModel(const Recipe& recipe, const std::string& stem) {
    const std::vector<Part> parts = BuildModel(recipe);
    WriteGlb(stem + ".glb", parts, recipe["uv"].Flag());
    if (recipe["portrait"].Flag()) WritePng(stem + ".png", DrawPortrait(parts.front().mesh));
}

}  // namespace talvoran::assets
