/*
 * Makes the pictures of a landscape from its recipe: heights, colours, the density of what stands
 * on it, and a card with a view of it. Relief answers height and normal at a world point; Ground
 * turns these into colour and cover, Daylight into light, and MakeLandscape multiplies colour by
 * light for each pixel. Ground and Daylight keep a reference to the relief, which has to outlive
 * them. Each also surveys a grid in its constructor that its At() reads later.
 */
#include <filesystem>

#include "Makers.h"
#include "Noise.h"
#include "Relief.h"
#include "View.h"

namespace talvoran::assets {
namespace {

constexpr int HeightSize = 513, ColourSize = 2048, CoverSize = 512, ShadowSize = 1024;

/// Reads a value for the world point under each pixel's centre.
template <class T, class Function>
Grid<T> Survey(const Relief& relief, int size, Function valueAt) {
    Grid<T> grid(size, size);
    // With 512 pixels on a side of 24000, pixel 0 stands for -11976.6 and not for the edge at
    // -12000.
    grid.Fill([&](vec2 pixel) { return valueAt(((pixel + 0.5f) / float(size) - 0.5f) * relief.side); });
    return grid;
}

template <class T>
T Under(const Grid<T>& survey, const Relief& relief, vec2 point) {
    // Undoes Survey's mapping. Without the last 0.5 all readings would be half a pixel off.
    return survey.Sample((point / relief.side + 0.5f) * float(survey.width) - 0.5f);
}

/// What covers the land: soil, rock, snow and forest by height and slope, then whatever people have built.
class Ground {
public:
    struct Spot {
        vec3 colour;
        vec3 cover;  ///< density of trees, buildings and rocks
    };

    Ground(const Recipe& recipe, const Relief& relief)
        : relief(relief),
          soil(recipe["soil"]),
          rock(recipe["rock"]),
          crops(recipe["crops"]),
          forestColour(recipe["forest"]["colour"].Colour()),
          forestShare(recipe["forest"]["share"].Number()),
          treeLine(recipe["forest"]["below"].Number()),
          snowLine(recipe["snowLine"].Number(1e6f)),
          cliffSlope(recipe["cliffSlope"].Number(0.6f)) {
        for (const Recipe& area : recipe["fields"].Items()) fields.emplace_back(area);
        for (const Recipe& area : recipe["towns"].Items()) towns.emplace_back(area);
        for (const Recipe& area : recipe["paving"].Items()) paving.emplace_back(Area(area), area["colour"].Colour());
        for (const Recipe& area : recipe["plateaus"].Items()) clearings.emplace_back(area);
        for (const Recipe& road : recipe["roads"].Items()) roads.emplace_back(road);
        // Has to come after the roads are read. Distances start from 1000, so land without roads
        // counts as far from any.
        roadDistance = Survey<float>(relief, ShadowSize / 4, [&](vec2 point) {
            float nearest = 1000;
            for (const Course& road : roads) nearest = road.Distance(point, nearest);
            return nearest;
        });
    }

    Spot At(vec2 point) const {
        const float height = relief.Height(point);
        // Sea bed: no cover, and none of the costly work below. The surf in Wild lies between -1.6
        // and 0.8, so it is not cut off.
        if (height < -3) return {soil(height), {}};
        const vec3 normal = relief.Normal(point, 20);
        const float slope = glm::length(vec2(normal.x, normal.z)) / normal.y;
        Spot spot = Wild(point, height, slope);
        const float habitable = Ease(5, 9, height) * Ease(0.34f, 0.22f, slope);
        float wild = 1;
        for (const Area& clearing : clearings) wild *= Ease(0, 120, clearing.Outside(point));
        spot.colour = glm::mix(spot.colour, vec3(soil(height)), 0.7f * (1 - wild));
        for (const Area& area : fields) Farm(spot, area, point, habitable * wild);
        for (const Area& area : towns) Settle(spot, area, point, habitable * wild);
        // Wild's trees and rocks would otherwise stay on the clearings, since with a fit of 0
        // neither fields nor towns replace them.
        spot.cover *= wild;
        // The grid is coarse, so its limit is far wider than the 50 at which a road's effect ends.
        // At the starting distance of 100 the two steps below change nothing.
        if (height > 3 && Under(roadDistance, relief, point) < 150) {
            float distance = 100;
            for (const Course& road : roads) distance = road.Distance(point, distance);
            spot.colour = glm::mix(spot.colour, vec3(0.56f, 0.53f, 0.48f), Ease(15, 4, distance));
            spot.cover *= Ease(25, 50, distance);
        }
        for (const auto& [area, colour] : paving)
            spot.colour = glm::mix(spot.colour, colour, Ease(6, -6, area.Outside(point)));
        return spot;
    }

private:
    Spot Wild(vec2 point, float height, float slope) const {
        const int seed = relief.seed;
        const float patches = Fractal(point / 900.0f, 5, seed + 50, 0.62f),
                    grain = Fractal(point / 70.0f, 2, seed + 60, 0.8f);
        const float cliff = Ease(cliffSlope * 0.8f, cliffSlope * 1.25f, slope + 0.12f * grain);
        // Snow also lies on ledges, which run level across a rock face.
        const float snow =
            Ease(-50, 50, height + 220 * patches - snowLine) *
            Ease(1.3f, 0.85f, slope + 0.3f * grain + 0.5f * Noise(vec2(point.x + point.y, height * 8) / 420.0f, seed));
        // Trees grow where patches exceeds 0.5 less the share, so a share of 0.7 puts the edge at
        // about -0.2. They thin out over the top quarter of the height up to the tree line.
        const float forest = Ease(-0.05f, 0.05f, patches + 0.1f * grain + forestShare - 0.5f) * Ease(9, 16, height) *
                             Ease(treeLine, treeLine * 0.75f, height) * (1 - cliff);
        vec3 colour = vec3(soil(height * (1 + 0.4f * patches))) * (1 + 0.05f * grain - 0.1f * patches);
        colour = glm::mix(colour, forestColour * (1 + 0.3f * grain), forest * 0.9f);
        colour = glm::mix(colour, vec3(rock(height + 25 * patches)) * (1 + 0.14f * grain), cliff);
        colour = glm::mix(colour, vec3(0.93f, 0.95f, 0.98f), snow);
        const float surf = Ease(1.2f, 0.2f, std::abs(height + 0.4f));
        colour = glm::mix(colour, vec3(0.95f, 0.98f, 0.97f), surf * 0.6f);
        const float dry = Ease(4, 9, height) * (1 - snow);
        // Rocks peak where cliff is 0.5, at 0.04 + 0.125, so they gather at the edges of cliffs
        // rather than on the sheer face.
        return {colour, dry * vec3(forest, 0, 0.04f + 0.5f * cliff * (1 - cliff))};
    }

    void Farm(Spot& spot, const Area& area, vec2 point, float fit) const {
        if (area.Radial(point) > 1.3f) return;
        vec2 plot = area.Local(point) / vec2(210, 140);
        // Shifts each row by its own share of a plot, so hedges do not line up from row to row.
        plot.x += Hash(0, int(std::floor(plot.y)), relief.seed);
        const glm::ivec2 cell = glm::floor(plot);
        // Measured at the plot's centre, so a plot is kept or dropped whole and the farmland ends
        // in a ragged edge.
        const float reach = glm::length((vec2(cell) + 0.5f) * vec2(210, 140) / area.half);
        if (reach > 0.6f + 0.5f * Hash(cell.x, cell.y, 1)) return;
        const vec2 within = glm::abs(glm::fract(plot) - 0.5f);
        const float hedge = Ease(0.42f, 0.5f, std::max(within.x, within.y));
        const vec3 colour = glm::mix(vec3(crops(Hash(cell.x, cell.y, 2))), forestColour, hedge * 0.7f);
        spot.colour = glm::mix(spot.colour, colour, fit * 0.85f);
        spot.cover = glm::mix(spot.cover, vec3(0.1f * hedge, 0.01f, 0), fit);
    }

    void Settle(Spot& spot, const Area& area, vec2 point, float fit) const {
        if (area.Radial(point) > 1.3f) return;
        const glm::ivec2 lot = glm::floor(area.Local(point) / 22.0f);
        const float density = fit * Ease(1.1f, 0.5f, area.Radial(point) + 0.3f * Noise(point / 200.0f, relief.seed));
        const float pick = Hash(lot.x, lot.y, 3);
        // Streets take every fifth column and every fourth row of lots, which leaves blocks of 4
        // by 3 lots, 88 by 66. A remainder of 0 works for negative lots too.
        const bool street = lot.x % 5 == 0 || lot.y % 4 == 0;
        const vec3 yard = pick < 0.3f   ? vec3(0.7f, 0.44f, 0.33f)
                          : pick < 0.6f ? vec3(0.78f, 0.74f, 0.66f)
                                        : spot.colour;
        spot.colour = glm::mix(spot.colour, street ? vec3(0.5f, 0.49f, 0.47f) : yard, density * 0.8f);
        spot.cover = glm::mix(spot.cover, vec3(0.05f, 1, 0), density);
    }

    const Relief& relief;
    Ramp soil, rock, crops;
    vec3 forestColour;
    float forestShare, treeLine, snowLine, cliffSlope;
    std::vector<Area> fields, towns, clearings;
    std::vector<std::pair<Area, vec3>> paving;
    std::vector<Course> roads;
    Grid<float> roadDistance{2, 2};  ///< coarse, to skip the exact measurement far from any road
};

/// Sun and sky light with cast shadows. It is baked into the colours, since terrain is drawn unlit.
class Daylight {
public:
    Daylight(const Recipe& recipe, const Relief& relief)
        : relief(relief), sunColour(recipe["sun"].Colour()), skyColour(recipe["shade"].Colour()) {
        recipe.Allow({"turn", "sun", "shade"});
        const vec2 turn = glm::radians(recipe["turn"].Vec2());
        // turn is the sun's height and bearing: (30, 0) gives (0, 0.5, -0.87).
        toSun = {-std::cos(turn.x) * std::sin(turn.y), std::sin(turn.x), -std::cos(turn.x) * std::cos(turn.y)};
        sunlit = Survey<float>(relief, ShadowSize, [&](vec2 point) {
            const float start = std::max(0.0f, relief.Height(point)) + 4;
            float clearance = 1;
            // Walks towards the sun in growing steps, 30, 45.6, 63.1, until the ray is above the
            // highest possible land. It ends only if toSun.y is above 0. The least gap for its
            // distance decides: a crest 2 above the ray at 100 gives -0.02, which is partial
            // shade.
            for (float reach = 30; start + toSun.y * reach < relief.floor + relief.span; reach = reach * 1.12f + 12) {
                const float ground = relief.Height(point + vec2(toSun.x, toSun.z) * reach);
                clearance = std::min(clearance, (start + toSun.y * reach - ground) / reach);
            }
            return Ease(-0.04f, 0.06f, clearance);
        });
    }

    vec3 At(vec2 point) const {
        const float height = relief.Height(point);
        const vec3 normal = glm::mix(vec3(0, 1, 0), relief.Normal(point, 14), Ease(-4, 2, height));
        float around = 0;
        for (vec2 offset : {vec2(90, 0), vec2(-90, 0), vec2(0, 90), vec2(0, -90)})
            around += relief.Height(point + offset) / 4;
        // Hollows darken and crests brighten: dry ground 7 below its surroundings gets 0.9 of the
        // light.
        const float openness = 1 + glm::clamp((height - around) / 70, -0.22f, 0.12f) * Ease(-4, 2, height);
        // A low sun is lifted, so that flat ground is not murky at dusk.
        const float direct = std::max(0.0f, glm::dot(normal, toSun)) / std::sqrt(toSun.y);
        // On flat ground direct is the square root of toSun.y, 0.5 for 0.25. Sunlit scales only
        // the sun's part, so shade still has sky light.
        return (skyColour * (0.7f + 0.3f * normal.y) + sunColour * direct * Under(sunlit, relief, point)) * openness;
    }

private:
    const Relief& relief;
    vec3 sunColour, skyColour, toSun{};
    Grid<float> sunlit{2, 2};
};

}  // namespace

void MakeLandscape(const Recipe& recipe, const std::string& stem) {
    recipe.Allow({"side",    "floor",    "span",   "seed",  "masses", "ridgeSpacing", "valleys",  "terraces",
                  "erosion", "plateaus", "soil",   "rock",  "crops",  "forest",       "snowLine", "cliffSlope",
                  "fields",  "towns",    "paving", "roads", "light",  "card"});
    const Relief relief(recipe);
    const Ground ground(recipe, relief);
    const Daylight daylight(recipe["light"], relief);
    std::filesystem::create_directories(stem);

    Grid<float> heights(HeightSize, HeightSize);
    // Unlike Survey, this reaches from edge to edge: pixel 0 lies at -side / 2, pixel 256 in the
    // middle and 512 at side / 2. A height of 20 with a floor of -200 and a span of 2000 is stored
    // as 0.11.
    heights.Fill([&](vec2 pixel) {
        return (relief.Height((pixel / float(HeightSize - 1) - 0.5f) * relief.side) - relief.floor) / relief.span;
    });
    WritePng(stem + "/height.png", heights);
    const auto colours =
        Survey<vec3>(relief, ColourSize, [&](vec2 point) { return ground.At(point).colour * daylight.At(point); });
    // Its sunlit noise hides the steps of 16 bits a pixel, which halve the largest picture that the game holds.
    WriteSixteenBitPng(stem + "/colour.png", colours);
    WritePng(stem + "/cover.png", Survey<vec3>(relief, CoverSize, [&](vec2 point) { return ground.At(point).cover; }));
    WritePng(stem + "/card.png", DrawView(recipe["card"], recipe["card"],
                                          {relief.side, relief.floor, relief.span, relief.seed, heights, colours}));
}

}  // namespace talvoran::assets
