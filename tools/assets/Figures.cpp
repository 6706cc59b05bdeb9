/*
 * Paints a fireball or a shaded model over a finished vista, straight into its colours. DrawFigure
 * picks the one or the other; DrawModel builds the mesh, poses it in front of the eye and turns it
 * into pixels through Lens. The picture holds no depth, so order alone decides what covers what:
 * trails first, then the shadow, then the model.
 */
#include "Figures.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Model.h"
#include "Noise.h"
#include "Raster.h"

namespace talvoran::assets {
namespace {

// To the left, above and behind the eye, so that the sides turned to the viewer are lit.
const vec3 ToSun = glm::normalize(vec3(-0.45f, 0.75f, -0.45f));

/// With every part in its place, but the wheels only if they are asked for.
Mesh Assemble(const Recipe& figure) {
    Mesh whole;
    for (Part& part : BuildModel(Recipe::Load(figure.Folder() + "/" + figure["model"].Text() + ".model.yaml"))) {
        if (part.name == "gear" && !figure["gear"].Flag()) continue;
        part.mesh.Transform(glm::translate(glm::mat4(1), part.pivot));
        whole.Append(part.mesh);
    }
    return whole;
}

template <class Function>
void ForEachPosition(Mesh& mesh, Function visit) {
    for (Face& face : mesh.faces)
        for (Corner& corner : face.corners) visit(corner.position);
}

/// Vapour that widens and thins from one point to another, both given from the eye.
void DrawTrail(Grid<vec3>& picture, vec3 from, vec3 to, float width, vec3 colour) {
    const Lens lens(picture);
    // It ends before it reaches the eye.
    if (const float nearest = from.z / 3; to.z < nearest) to = glm::mix(from, to, (from.z - nearest) / (from.z - to.z));
    // With a start ahead of the eye, both depths are above zero by now, as the divisions by them
    // need: a trail from 30 to -10 has been cut half way, at 10.
    const vec2 start = lens.ToPixel(from), along = lens.ToPixel(to) - start;
    // Each pixel reads only its own old colour, so the picture can be filled in place.
    picture.Fill([&](vec2 pixel) {
        const float gone = glm::clamp(glm::dot(pixel - start, along) / glm::dot(along, along), 0.0f, 1.0f);
        const float radius = glm::mix(width / from.z, 3 * width / to.z, gone) * lens.focal;
        const float cover = 0.8f * (1 - gone) * Ease(radius, 0, glm::distance(pixel, start + along * gone));
        return glm::mix(picture.At(int(pixel.x), int(pixel.y)), colour, cover);
    });
}

void DrawModel(Grid<vec3>& picture, const Recipe& figure, vec3 light) {
    const Lens lens(picture);
    Mesh mesh = Assemble(figure);
    vec3 low(0), high(0), tip(0);
    const bool grounded = figure["grounded"].Flag();
    ForEachPosition(mesh, [&](vec3& position) {
        if (grounded) position.y = std::max(position.y, 0.0f);
        low = glm::min(low, position);
        high = glm::max(high, position);
        if (position.x > tip.x) tip = position;
    });
    const float length = std::max(high.x - low.x, high.z - low.z);
    const vec3 ray = lens.ToRay(figure["spot"].Vec2() * lens.size);
    // The depth at which the model's length fills the share "size" of the picture's width. As
    // focal is 0.75 of the width, a length of 10 at a size of 0.25 gives 0.75 * 10 / 0.25 = 30.
    const vec3 place = ray * length * lens.focal / (figure["size"].Number() * lens.size.x);
    const glm::mat4 pose = glm::translate(glm::mat4(1), place) * Placement(figure);
    mesh.Transform(pose);

    if (const Recipe trails = figure["trails"])
        for (const float side : {-1.0f, 1.0f}) {
            const vec4 from(side * tip.x, grounded ? 0 : tip.y, grounded ? 0.4f * high.z : tip.z, 1);
            DrawTrail(picture, pose * from, pose * (from - vec4(0, 0, trails.Number() * length, 0)),
                      length * (grounded ? 0.04f : 0.012f), glm::mix(light, vec3(1), 0.5f));
        }

    // Nearer means lower, -1/10 against -1/30, and 1/z is what runs evenly across a flat face once
    // projected.
    const auto project = [&](vec3& position) { position = {lens.ToPixel(position), -1 / position.z}; };
    if (grounded) {
        Mesh shadow = mesh;
        // Slides each point along the sun's ray down to the height of place: one 3 above it lands
        // 1.8 to the right and 1.8 further off. This needs positions still in space, so it
        // precedes the projection of the mesh.
        ForEachPosition(shadow, [&](vec3& position) {
            position = {lens.ToPixel(position - ToSun * (position.y - place.y) / ToSun.y), 0};
        });
        Rasterise(shadow, lens.size, [&](int x, int y, vec4, vec3) { picture.At(x, y) *= 0.6f; });
    }
    ForEachPosition(mesh, project);
    const vec3 tint = figure["colour"] ? vec3(figure["colour"].Colour()) : vec3(1);
    const vec3 halfway = glm::normalize(ToSun - glm::normalize(ray));
    Rasterise(mesh, lens.size, [&](int x, int y, vec4 colour, vec3 normal) {
        const float lit = 0.58f + 0.6f * std::max(0.0f, glm::dot(normal, ToSun));
        // Alpha serves as gloss here, not as opacity. One halfway direction, for the ray to the
        // model's place, does for the whole mesh.
        const float glint = 0.5f * colour.a * std::pow(std::max(0.0f, glm::dot(normal, halfway)), 40.0f);
        picture.At(x, y) = glm::min((vec3(colour) * tint * lit + glint) * light, 1.0f);
    });
}

/// Billows that cool from white at the heart to smoke at the rim, and lean upward.
void DrawFireball(Grid<vec3>& picture, const Recipe& figure) {
    const vec2 centre = figure["spot"].Vec2() * Lens(picture).size;
    const float radius = figure["fireball"].Number() * float(picture.width) / 2;
    picture.Fill([&](vec2 pixel) {
        const vec3 behind = picture.At(int(pixel.x), int(pixel.y));
        const vec2 offset = (pixel - centre) / radius;
        if (glm::length(offset) > 3) return behind;
        const float billow = Fractal(pixel / radius * 2.2f, 4, 7);
        const float heat = 1 - glm::length(offset) + 0.5f * billow;
        // Pixels count downward, so the smoke's ellipse sits up and to the right of the heat. The
        // mixes below go from smoke to white because each paints over the last.
        const float smoke = 1 - glm::length((offset - vec2(0.2f, -0.65f)) / vec2(1.05f, 1.35f)) + 0.45f * billow;
        vec3 colour = behind + vec3(0.4f, 0.2f, 0.04f) * Ease(2.2f, 0.4f, glm::length(offset));
        colour = glm::mix(colour, vec3(0.2f, 0.18f, 0.17f) * (1 - billow), 0.9f * Ease(0, 0.25f, smoke));
        colour = glm::mix(colour, vec3(0.9f, 0.27f, 0.06f), Ease(0, 0.14f, heat));
        colour = glm::mix(colour, vec3(1, 0.68f, 0.14f), Ease(0.12f, 0.45f, heat));
        return glm::min(glm::mix(colour, vec3(1, 0.98f, 0.8f), Ease(0.45f, 0.85f, heat)), 1.0f);
    });
}

}  // namespace

void DrawFigure(Grid<vec3>& picture, const Recipe& figure, vec3 light) {
    figure.Allow({"model", "fireball", "spot", "size", "turn", "colour", "gear", "grounded", "trails"});
    if (figure["fireball"])
        DrawFireball(picture, figure);
    else
        DrawModel(picture, figure, light);
}

}  // namespace talvoran::assets
