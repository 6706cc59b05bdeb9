/*
 * Builds a height grid once, in the constructor: land masses are raised, then valleys cut,
 * terraces stepped, rain erosion run, the borders sunk and plateaus levelled. The order matters,
 * since each step works on the heights that the one before it left. Erosion moves soil between
 * cells; the other steps are functions of a world point and its present height, which Reshape
 * applies to the whole grid. Area and Course measure how far a point lies from a recipe's shapes,
 * and the steps turn that into blend weights.
 */
#include "Relief.h"

#include "Noise.h"

namespace talvoran::assets {

Area::Area(const Recipe& recipe) : centre(recipe["at"].Vec2()), half(recipe["size"].Vec2() / 2.0f) {
    const float turn = glm::radians(recipe["turn"].Number(0));
    rotation = {std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn)};
}

// Past the sides only the positive parts count, so corners measure diagonally; inside, the nearer
// side gives the negative result. With half (100, 50), the local point (130, 90) is 50 outside,
// and (90, 0) gives -10.
float Area::Outside(vec2 point) const {
    const vec2 beyond = glm::abs(Local(point)) - half;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f);
}

Course::Course(const Recipe& recipe) {
    const auto corners = recipe.Items(2);
    points.push_back(corners.front().Vec2());
    // Each inner corner gives way to two points, a quarter of the way towards its neighbours,
    // while the ends stay put. The corners (0, 0), (100, 0), (100, 100) become (0, 0), (75, 0),
    // (100, 25), (100, 100).
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        points.push_back(glm::mix(corners[i].Vec2(), corners[i - 1].Vec2(), 0.25f));
        points.push_back(glm::mix(corners[i].Vec2(), corners[i + 1].Vec2(), 0.25f));
    }
    points.push_back(corners.back().Vec2());
}

float Course::Distance(vec2 point, float limit) const {
    float nearest = limit * limit;
    for (size_t i = 1; i < points.size(); ++i) {
        const vec2 along = points[i] - points[i - 1], offset = point - points[i - 1];
        const vec2 gap = offset - along * glm::clamp(glm::dot(offset, along) / glm::dot(along, along), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::dot(gap, gap));
    }
    return std::sqrt(nearest);
}

template <class Function>
void Relief::Reshape(Function change) {
    // Cell 0 lies at -side / 2 and cell 1024 at +side / 2. This is the inverse of the mapping in
    // Height, so the two must change together.
    heights.Fill(
        [&](vec2 cell) { return change((cell / float(Cells) - 0.5f) * side, heights.At(int(cell.x), int(cell.y))); });
}

Relief::Relief(const Recipe& recipe)
    : side(recipe["side"].Number()),
      floor(recipe["floor"].Number()),
      span(recipe["span"].Number()),
      seed(recipe["seed"].Count(1)) {
    Raise(recipe);
    for (const Recipe& valley : recipe["valleys"].Items()) Carve(valley);
    if (recipe["terraces"]) Terrace(recipe["terraces"].Number());
    Erode(recipe["erosion"].Number(1));
    Reshape([&](vec2 point, float height) {
        const float fromEdge = side / 2 - std::max(std::abs(point.x), std::abs(point.y));
        return glm::clamp(glm::mix(floor, height, Ease(0, 700, fromEdge)), floor, floor + span);
    });
    // Plateaus come last so that neither erosion nor the sinking border disturbs their flat
    // ground.
    for (const Recipe& plateau : recipe["plateaus"].Items()) Level(plateau);
}

vec3 Relief::Normal(vec2 point, float reach) const {
    // Flat ground gives (0, 1, 0). Ground that climbs one metre per metre to the east tips the
    // normal west, to about (-0.71, 0.71, 0).
    const vec2 east(reach, 0), north(0, reach);
    return glm::normalize(
        vec3(Height(point - east) - Height(point + east), 2 * reach, Height(point - north) - Height(point + north)));
}

void Relief::Raise(const Recipe& recipe) {
    struct Mass {
        Area area;
        float height, ridged, rise;
    };
    std::vector<Mass> masses;
    for (const Recipe& mass : recipe["masses"].Items(1)) {
        mass.Allow({"at", "size", "turn", "height", "ridged", "rise"});
        masses.push_back({Area(mass), mass["height"].Number(), mass["ridged"].Number(0.7f), mass["rise"].Number(1)});
    }
    const float ridgeSpacing = recipe["ridgeSpacing"].Number(2600);
    // The old height is ignored, so this has to be the first step.
    Reshape([&](vec2 point, float) {
        const vec2 warp(Fractal(point / 2600.0f, 5, seed), Fractal(point / 2600.0f, 5, seed + 10));
        const float ridges = Ridges((point + warp * 180.0f) / ridgeSpacing, 6, seed + 20);
        float height = floor;
        for (const Mass& mass : masses) {
            const float radius = std::min(mass.area.half.x, mass.area.half.y);
            // This is 1 at the centre of a mass, 0 on its coast and negative at sea; times the
            // radius it is roughly metres. 130 m inside the coast the shore stands at 16 * (1 -
            // 1/e), about 10 m.
            const float inland = 1 - mass.area.Radial(point + warp * std::min(1000.0f, radius * 0.7f));
            // The sea bed shelves gently before it drops, which draws a band of shallows round every coast.
            const float shore =
                inland > 0 ? 16 * (1 - std::exp(-inland * radius / 130))
                           : std::max(floor, inland * radius * 0.05f + floor * Ease(250, 1400, -inland * radius));
            const float hills = mass.height * Ease(0, mass.rise, inland) * glm::mix(1.0f, ridges, mass.ridged);
            // Taking the highest merges overlapping masses instead of stacking them.
            height = std::max(height, shore + hills);
        }
        return height;
    });
}

void Relief::Carve(const Recipe& valley) {
    valley.Allow({"path", "width", "wall", "height"});
    const Course course(valley["path"]);
    const float half = valley["width"].Number() / 2, wall = valley["wall"].Number(), bottom = valley["height"].Number();
    Reshape([&](vec2 point, float height) {
        const float distance = course.Distance(point, half + 2 * wall);
        // Noise can make `ragged` smaller than the distance, so the cut may reach past half +
        // wall, and the wider limit leaves room for that. Ground already below the bottom stays,
        // so a valley never fills a hollow.
        if (distance >= half + 2 * wall || height < bottom) return height;
        const float ragged = distance + std::min(wall * 0.55f, 300.0f) *
                                            (Fractal(point / 900.0f, 4, seed + 30) - 0.3f) *
                                            Ease(half * 0.5f, half * 1.5f, distance);
        return glm::mix(bottom, height, Ease(half, half + wall, ragged));
    });
}

void Relief::Terrace(float step) {
    Reshape([&](vec2, float height) {
        // With a step of 20, a height of 45 is a quarter of the way to the next level, which eases
        // to 40; three quarters of that shift gives 41.25.
        const float level = std::floor(height / step);
        return height < 0 ? height : glm::mix(height, step * (level + Ease(0.3f, 0.7f, height / step - level)), 0.75f);
    });
}

// Raindrops run downhill, taking soil from steep ground and leaving it on flat ground: gullies and fans.
void Relief::Erode(float strength) {
    constexpr int Drops = 260000, Steps = 40;
    const auto deposit = [&](vec2 at, float soil) {
        const glm::ivec2 cell = glm::round(at);
        // The weights of the nine cells, 4 in the middle, 2 beside it and 1 at the corners, add up
        // to 16, so the soil spread equals the soil given.
        for (int y = -1; y <= 1; ++y) {
            for (int x = -1; x <= 1; ++x)
                heights.At(cell.x + x, cell.y + y) += soil * float((2 - x * x) * (2 - y * y)) / 16;
        }
    };
    for (int drop = 0; drop < Drops; ++drop) {
        vec2 at = vec2(Hash(drop, 0, seed), Hash(drop, 1, seed)) * float(Cells), heading(0);
        float carried = 0;
        for (int step = 0; step < Steps; ++step) {
            const float height = heights.Sample(at);
            // Two cells of border keep the nine-cell deposit and the samples around the drop
            // inside the grid.
            if (height < 10 || std::min(at.x, at.y) < 2 || std::max(at.x, at.y) > Cells - 2) break;
            heading = heading * 0.5f + vec2(heights.Sample(at - vec2(0.5f, 0)) - heights.Sample(at + vec2(0.5f, 0)),
                                            heights.Sample(at - vec2(0, 0.5f)) - heights.Sample(at + vec2(0, 0.5f)));
            if (glm::length(heading) < 1e-3f) break;
            const vec2 next = at + glm::normalize(heading);
            const float fall = std::max(0.0f, height - heights.Sample(next));
            // A drop closes 15% of the gap to the load that its fall supports, but digs no more
            // than half the fall. At strength 1, a fall of 2 gives an empty drop 0.75; on the
            // flat, a load of 2 gives -0.3, which is laid down.
            const float taken = std::min(fall * 0.5f, (fall * 2.5f * strength - carried) * 0.15f);
            deposit(at, -taken);
            carried += taken;
            at = next;
        }
    }
}

void Relief::Level(const Recipe& plateau) {
    plateau.Allow({"at", "size", "turn", "height", "blend"});
    const Area area(plateau);
    const float level = plateau["height"].Number(), blend = plateau["blend"].Number(450);
    // The margin keeps the whole rectangle flat in the coarser height picture too.
    const float margin = 3 * side / Cells;
    Reshape([&](vec2 point, float height) {
        const float outside = area.Outside(point) - margin;
        if (outside > 2 * blend) return height;
        return glm::mix(level, height, Ease(0, blend * (1.2f + 0.6f * Fractal(point / 600.0f, 3, seed + 40)), outside));
    });
}

}  // namespace talvoran::assets
