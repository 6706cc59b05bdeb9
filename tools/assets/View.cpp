/*
 * Draws views of a finished landscape and joins them into one PNG sheet. Each view is painted at
 * double size, either as a perspective vista or as a chart from above. The painter returns a
 * projection from world places to pixels of that large picture, which the marks need to land on
 * the right spot. Figures and marks go on top of the land, and only then is the picture halved.
 */
#include "View.h"

#include <filesystem>
#include <functional>

#include "Figures.h"
#include "Makers.h"
#include "Noise.h"

namespace talvoran::assets {
namespace {

// Integer division drops the remainder: 768 gives 432, but 10 gives 5.
int HeightFor(int width) { return width * 9 / 16; }

/// From a place in the world to a pixel.
using Projection = std::function<vec2(vec3)>;

/// The land from a height, drawn column by column from near to far.
Projection DrawVista(Grid<vec3>& picture, const Recipe& view, const Recipe& weather, const Land& land, vec3 tint) {
    const Lens lens(picture);
    const vec3 eye = view["from"].Vec3();
    const vec3 sky = (view["sky"] ? view : weather)["sky"].Colour();
    const vec3 haze = (view["haze"] ? view : weather)["haze"].Colour();
    const float heading = glm::radians(view["heading"].Number());
    // Heading 0 looks along +z with +x on the right; heading 90 looks along +x.
    const vec2 foot(eye.x, eye.z), ahead(std::sin(heading), std::cos(heading)), right(ahead.y, -ahead.x);
    picture.Fill([&](vec2 pixel) {
        const float up = std::max(0.0f, 1 - pixel.y / lens.centre.y);
        // Dividing by the height above the horizon packs the clouds closer towards it: the pattern
        // is five times finer there than at the top row.
        const float cloud = Fractal(vec2(1.85f * lens.ToRay(pixel).x, 2.26f) / (up + 0.25f), 5, land.seed);
        return glm::mix(glm::mix(haze, sky, std::pow(up, 0.8f)), glm::mix(haze, vec3(1), 0.7f),
                        Ease(0.1f, 0.6f, cloud) * Ease(0, 0.4f, up));
    });
    for (int x = 0; x < picture.width; ++x) {
        int top = picture.height;
        // Steps grow with distance, so near land is sampled finely and far land coarsely, in about
        // 6400 steps per column.
        for (float depth = 100; depth < 60000; depth *= 1.001f) {
            const vec2 point = foot + (ahead + right * lens.ToRay(vec2(x, 0)).x) * depth;
            const float height = land.Surface(point);
            const int row = std::max(0, int(lens.ToPixel({0, height - eye.y, depth}).y));
            // `top` is the highest row painted so far in this column. Land that does not rise
            // above it is hidden behind nearer land, so each pixel is painted at most once and
            // needs no depth buffer.
            if (row >= top) continue;
            // The land's own colours are too coarse for what is near, so waves and rough ground are added.
            const float grain =
                Fractal(point / (height > 0 ? 45.0f : 22.0f), 3, land.seed, 0.7f) * Ease(6000, 800, depth);
            // Haze thickens with depth: at 19000 metres about 37% of the land's own colour is
            // left.
            const vec3 colour = glm::mix(haze, land.Colour(point) * tint * (1 + 0.2f * grain),
                                         std::exp(-std::pow(depth / 19000, 1.6f)));
            while (top > row) picture.At(x, --top) = colour;
        }
    }
    // Captures by value, because the projection is called after these locals are gone. Places
    // beside or behind the eye are treated as 1 metre ahead, which keeps the depth positive.
    return [=](vec3 place) {
        const vec2 offset = vec2(place.x, place.z) - foot;
        const float depth = std::max(1.0f, glm::dot(offset, ahead));
        return lens.ToPixel({glm::dot(offset, right), place.y - eye.y, depth});
    };
}

/// The land from above, under a grid of kilometres.
Projection DrawChart(Grid<vec3>& picture, const Recipe& view, const Land& land, vec3 tint) {
    const vec2 centre = view["over"].Vec2(), middle = vec2(picture.width, picture.height) / 2.0f;
    // The negative y makes z grow up the picture while rows count downwards.
    const vec2 metresPerPixel = vec2(1, -1) * view["width"].Number() / float(picture.width);
    picture.Fill([&](vec2 pixel) {
        const vec2 point = centre + (pixel - middle) * metresPerPixel;
        // Distance to the nearest whole kilometre, in pixels: at x = 1300 the fraction is 0.3, so
        // 300 metres, or 30 pixels at 10 metres per pixel.
        const vec2 toLine = glm::abs(glm::fract(point / 1000.0f + 0.5f) - 0.5f) * 1000.0f / metresPerPixel.x;
        return glm::mix(land.Colour(point) * tint, vec3(1), 0.16f * Ease(2, 0.5f, std::min(toLine.x, toLine.y)));
    });
    return [=](vec3 place) { return middle + (vec2(place.x, place.z) - centre) / metresPerPixel; };
}

// The clamp holds the nearest point between the ends. From (0, 0) to (10, 0), the point (13, 4)
// projects to 1.3, is held at 1, and lies 5 away.
float DistanceToSegment(vec2 point, vec2 from, vec2 to) {
    const vec2 along = to - from;
    return glm::distance(point,
                         from + along * glm::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.0f, 1.0f));
}

/// Draws a line with a dark rim wherever `distanceTo` is small.
void Stroke(Grid<vec3>& picture, vec3 colour, const std::function<float(vec2)>& distanceTo) {
    // Each pixel reads only its own old colour, so the picture can be repainted in place. The rim
    // goes down first and the line covers its inner part.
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
        // Recipes give the radius in finished pixels, hence the doubling for the large picture.
        const float radius = 2 * mark["radius"].Number(12);
        return Stroke(picture, colour, [&](vec2 pixel) { return std::abs(glm::distance(pixel, centre) - radius); });
    }
    std::vector<vec2> line;
    for (const Recipe& place : mark["path"].Items(2)) line.push_back(project(place.Vec3()));
    // The arrowhead needs the direction of the last stretch, so a path has at least two places.
    const vec2 tip = line.back(), back = 30.0f * glm::normalize(line[line.size() - 2] - tip);
    const vec2 aside = 0.6f * vec2(back.y, -back.x);
    // Extends the same polyline to one barb, back to the tip and out to the other barb, so the
    // head shares the line's stroke and rim.
    line.insert(line.end(), {tip + back + aside, tip, tip + back - aside});
    Stroke(picture, colour, [&](vec2 pixel) {
        float nearest = float(picture.width);
        for (size_t i = 1; i < line.size(); ++i)
            nearest = std::min(nearest, DistanceToSegment(pixel, line[i - 1], line[i]));
        return nearest;
    });
}

}  // namespace

Grid<vec3> DrawView(const Recipe& view, const Recipe& weather, const Land& land, int width) {
    view.Allow({"from", "heading", "sky", "haze", "over", "width", "tint", "figures", "marks"});
    const vec3 tint = view["tint"] ? vec3(view["tint"].Colour()) : vec3(1);
    // Drawn at twice its size, which smooths its edges.
    Grid<vec3> large(2 * width, 2 * HeightFor(width));
    const Projection project =
        view["over"] ? DrawChart(large, view, land, tint) : DrawVista(large, view, weather, land, tint);
    for (const Recipe& figure : view["figures"].Items()) DrawFigure(large, figure, glm::mix(tint, vec3(1), 0.4f));
    for (const Recipe& mark : view["marks"].Items()) DrawMark(large, mark, project);
    Grid<vec3> picture(width, HeightFor(width));
    // Samples midway between four large pixels: pixel (3, 5) reads at (6.5, 10.5). This relies on
    // the large picture being exactly twice this one in both directions.
    picture.Fill([&](vec2 pixel) { return large.Sample(pixel * 2.0f + 0.5f); });
    return picture;
}

void MakeViews(const Recipe& recipe, const std::string& stem) {
    recipe.Allow({"land", "width", "views"});
    const std::string name = recipe["land"].Text();
    const Recipe source = Recipe::Load(recipe.Folder() + "/" + name + ".land.yaml");
    // The land's pictures are read from a folder beside the output, so the landscape must have
    // been made there first.
    const std::filesystem::path made = std::filesystem::path(stem).parent_path() / name;
    const Grid<float> heights = ReadGreyPng(made / "height.png");
    const Grid<vec3> colours = ReadColourPng(made / "colour.png");
    // Land keeps references to both grids, so they must outlive it.
    const Land land{source["side"].Number(),
                    source["floor"].Number(),
                    source["span"].Number(),
                    source["seed"].Count(1),
                    heights,
                    colours};

    const std::vector<Recipe> views = recipe["views"].Items(1);
    const int count = int(views.size()), columns = std::min(count, 2);
    const int width = recipe["width"].Count(ViewWidth);
    // Five views need two columns and three rows; the last cell then stays unpainted.
    Grid<vec3> sheet(columns * width, (count + 1) / 2 * HeightFor(width));
    for (int i = 0; i < count; ++i) {
        const Grid<vec3> picture = DrawView(views[i], source["card"], land, width);
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x)
                sheet.At(i % 2 * picture.width + x, i / 2 * picture.height + y) = picture.At(x, y);
        }
    }
    WritePng(stem + ".png", sheet);
}

}  // namespace talvoran::assets
