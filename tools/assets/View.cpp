#include "View.h"

#include <filesystem>
#include <functional>

#include "Makers.h"
#include "Noise.h"

namespace talvoran::assets {
namespace {

// Views are drawn at twice their size, which smooths their edges.
constexpr int Width = 1536, Height = 864;
constexpr vec2 Middle(Width / 2, Height / 2);

/// From a place in the world to a pixel.
using Projection = std::function<vec2(vec3)>;

/// The land from a height, drawn column by column from near to far.
Projection DrawVista(Grid<vec3>& picture, const Recipe& view, const Recipe& weather, const Land& land, vec3 tint) {
    constexpr float Focal = 1150, Horizon = 250;
    const vec3 eye = view["from"].Vec3();
    const vec3 sky = (view["sky"] ? view : weather)["sky"].Colour();
    const vec3 haze = (view["haze"] ? view : weather)["haze"].Colour();
    const float heading = glm::radians(view["heading"].Number());
    const vec2 foot(eye.x, eye.z), ahead(std::sin(heading), std::cos(heading)), right(ahead.y, -ahead.x);
    picture.Fill([&](vec2 pixel) {
        const float up = std::max(0.0f, 1 - pixel.y / Horizon);
        const float cloud = Fractal(vec2(pixel.x - Middle.x, 1400) / (up + 0.25f) / 620.0f, 5, land.seed);
        return glm::mix(glm::mix(haze, sky, std::pow(up, 0.8f)), glm::mix(haze, vec3(1), 0.7f),
                        Ease(0.1f, 0.6f, cloud) * Ease(0, 0.4f, up));
    });
    for (int x = 0; x < Width; ++x) {
        int top = Height;
        for (float depth = 100; depth < 60000; depth *= 1.002f) {
            const vec2 point = foot + (ahead + right * (float(x) - Middle.x) / Focal) * depth;
            const int row = std::max(0, int(Horizon + (eye.y - land.Surface(point)) * Focal / depth));
            if (row >= top) continue;
            const vec3 colour = glm::mix(haze, land.Colour(point) * tint, std::exp(-std::pow(depth / 19000, 1.6f)));
            while (top > row) picture.At(x, --top) = colour;
        }
    }
    return [=](vec3 place) {
        const vec2 offset = vec2(place.x, place.z) - foot;
        const float depth = std::max(1.0f, glm::dot(offset, ahead));
        return vec2(Middle.x, Horizon) + vec2(glm::dot(offset, right), eye.y - place.y) * Focal / depth;
    };
}

/// The land from above, under a grid of kilometres.
Projection DrawChart(Grid<vec3>& picture, const Recipe& view, const Land& land, vec3 tint) {
    const vec2 centre = view["over"].Vec2(), metresPerPixel = vec2(1, -1) * view["width"].Number() / float(Width);
    picture.Fill([&](vec2 pixel) {
        const vec2 point = centre + (pixel - Middle) * metresPerPixel;
        const vec2 toLine = glm::abs(glm::fract(point / 1000.0f + 0.5f) - 0.5f) * 1000.0f / metresPerPixel.x;
        return glm::mix(land.Colour(point) * tint, vec3(1), 0.16f * Ease(2, 0.5f, std::min(toLine.x, toLine.y)));
    });
    return [=](vec3 place) { return Middle + (vec2(place.x, place.z) - centre) / metresPerPixel; };
}

float DistanceToSegment(vec2 point, vec2 from, vec2 to) {
    const vec2 along = to - from;
    return glm::distance(point,
                         from + along * glm::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.0f, 1.0f));
}

/// Draws a line with a dark rim wherever `distanceTo` is small.
void Stroke(Grid<vec3>& picture, vec3 colour, const std::function<float(vec2)>& distanceTo) {
    picture.Fill([&](vec2 pixel) {
        const float distance = distanceTo(pixel);
        const vec3 rimmed = picture.At(int(pixel.x), int(pixel.y)) * (1 - 0.55f * Ease(10, 6, distance));
        return glm::mix(rimmed, colour, Ease(5.5f, 4, distance));
    });
}

void DrawMark(Grid<vec3>& picture, const Recipe& mark, const Projection& project) {
    mark.Allow({"at", "radius", "path", "colour"});
    const vec3 colour = mark["colour"].Colour();
    if (mark["at"]) {
        const vec2 centre = project(mark["at"].Vec3());
        const float radius = 2 * mark["radius"].Number(12);
        return Stroke(picture, colour, [&](vec2 pixel) { return std::abs(glm::distance(pixel, centre) - radius); });
    }
    std::vector<vec2> line;
    for (const Recipe& place : mark["path"].Items(2)) line.push_back(project(place.Vec3()));
    const vec2 tip = line.back(), back = 30.0f * glm::normalize(line[line.size() - 2] - tip);
    const vec2 aside = 0.6f * vec2(back.y, -back.x);
    line.insert(line.end(), {tip + back + aside, tip, tip + back - aside});
    Stroke(picture, colour, [&](vec2 pixel) {
        float nearest = Width;
        for (size_t i = 1; i < line.size(); ++i)
            nearest = std::min(nearest, DistanceToSegment(pixel, line[i - 1], line[i]));
        return nearest;
    });
}

}  // namespace

Grid<vec3> DrawView(const Recipe& view, const Recipe& weather, const Land& land) {
    view.Allow({"from", "heading", "sky", "haze", "over", "width", "tint", "marks"});
    const vec3 tint = view["tint"] ? vec3(view["tint"].Colour()) : vec3(1);
    Grid<vec3> large(Width, Height);
    const Projection project =
        view["over"] ? DrawChart(large, view, land, tint) : DrawVista(large, view, weather, land, tint);
    for (const Recipe& mark : view["marks"].Items()) DrawMark(large, mark, project);
    Grid<vec3> picture(Width / 2, Height / 2);
    picture.Fill([&](vec2 pixel) { return large.Sample(pixel * 2.0f + 0.5f); });
    return picture;
}

void MakeViews(const Recipe& recipe, const std::string& stem) {
    recipe.Allow({"land", "views"});
    const std::string name = recipe["land"].Text();
    const Recipe source = Recipe::Load(recipe.Folder() + "/" + name + ".land.yaml");
    const std::filesystem::path made = std::filesystem::path(stem).parent_path() / name;
    const Grid<float> heights = ReadGreyPng(made / "height.png");
    const Grid<vec3> colours = ReadColourPng(made / "colour.png");
    const Land land{source["side"].Number(),
                    source["floor"].Number(),
                    source["span"].Number(),
                    source["seed"].Count(1),
                    heights,
                    colours};

    const std::vector<Recipe> views = recipe["views"].Items(1);
    const int count = int(views.size()), columns = std::min(count, 2);
    Grid<vec3> sheet(columns * Width / 2, (count + 1) / 2 * Height / 2);
    for (int i = 0; i < count; ++i) {
        const Grid<vec3> picture = DrawView(views[i], source["card"], land);
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x)
                sheet.At(i % 2 * picture.width + x, i / 2 * picture.height + y) = picture.At(x, y);
        }
    }
    WritePng(stem + ".png", sheet);
}

}  // namespace talvoran::assets
