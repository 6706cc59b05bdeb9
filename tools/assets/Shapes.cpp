/*
 * Turns one primitive of a model's recipe into a mesh. BuildPrimitive picks the kind of shape and
 * describes it as a row of cross-sections, which Skin joins with quads, caps and turns outward
 * before the mesh is shaded; only a flat plate bypasses this path. Lofts, wings and lathes first
 * read their rows through ReadStations. Colours pass through a Palette, which tries its own names
 * before it reads a written colour.
 */
#include "Shapes.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace talvoran::assets {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float DefaultGloss = 0.2f;

/// One cross-section. Its colour lasts until the next.
struct Ring {
    // Skin takes the number of points from the first ring and joins equal indices, so the rings of
    // one shape need the same count in the same order.
    std::vector<vec3> points;
    vec4 colour;
};

/// A row of numbers in a loft, wing or lathe, with the colour in force there.
struct Station {
    std::array<float, 7> values;
    vec4 colour;
};

// `station` holds the defaults and is carried from row to row. A row that leaves out an optional
// number therefore keeps the value of the row above, just as it keeps the colour.
std::vector<Station> ReadStations(const Recipe& rows, size_t required, Station station, const Palette& palette) {
    std::vector<Station> stations;
    for (const Recipe& row : rows.Items(2)) {
        size_t column = 0;
        for (const Recipe& cell : row.Items(required)) {
            // The required columns are read as numbers; after them a cell that is no number sets
            // the colour and takes up no column. In a loft row, [0, 1, 2, 1, 1, "red", 3] gives
            // red and a squareness of 3.
            if (column >= required && !cell.IsNumber()) {
                station.colour = palette(cell);
            } else {
                if (column == station.values.size()) row.Fail("too many numbers");
                station.values[column++] = cell.Number();
            }
        }
        stations.push_back(station);
    }
    return stations;
}

/// Points round a section from the top. A squareness of 1 is a diamond, 2 an ellipse, and more is ever boxier.
Ring Section(vec3 centre, float halfWidth, float up, float down, float squareness, int sides, vec4 colour) {
    const auto bend = [&](float v) {
        // Cosine is not exactly 0 at a quarter turn. A residue of 4e-8 at squareness 8 would be
        // raised to the power 0.25 and become 0.014, a visible bump.
        return std::abs(v) < 1e-5f ? 0 : std::copysign(std::pow(std::abs(v), 2 / squareness), v);
    };
    Ring ring{{}, colour};
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * Pi * float(i) / float(sides), y = bend(std::cos(angle));
        ring.points.push_back(centre + vec3(halfWidth * bend(std::sin(angle)), y * (y > 0 ? up : down), 0));
    }
    return ring;
}

std::vector<Ring> Loft(const std::vector<Station>& stations, int sides) {
    std::vector<Ring> rings;
    for (const Station& station : stations) {
        // This is the column order in the recipe. Squareness and x stand last because they may be
        // left out, and then start at 2 and 0.
        const auto [z, y, halfWidth, up, down, squareness, x] = station.values;
        rings.push_back(Section({x, y, z}, halfWidth, up, down, squareness, sides, station.colour));
    }
    return rings;
}

Ring Circle(float z, float radius, int sides, vec4 colour) {
    return Section({0, 0, z}, radius, radius, radius, 2, sides, colour);
}

/// Fractions of the chord and of the thickness, from the leading edge over the top and back underneath.
constexpr std::array<vec2, 8> Aerofoil{
    {{0, 0}, {0.09f, 0.33f}, {0.38f, 0.5f}, {0.8f, 0.22f}, {1, 0}, {0.8f, -0.22f}, {0.38f, -0.5f}, {0.09f, -0.33f}}};

std::vector<Ring> Wing(const std::vector<Station>& stations) {
    const auto &root = stations.front().values, &tip = stations.back().values;
    // One tilt, from root to tip, serves all stations, so their sections stay parallel. A tip
    // straight above the root gives an up of (-1, 0, 0), which turns the thickness sideways, as a
    // fin needs.
    const float dihedral = std::atan2(tip[1] - root[1], tip[0] - root[0]);
    const vec3 up(-std::sin(dihedral), std::cos(dihedral), 0);
    std::vector<Ring> rings;
    for (const Station& station : stations) {
        const auto& v = station.values;
        Ring& ring = rings.emplace_back(Ring{{}, station.colour});
        // The chord runs from the leading edge towards -z. The profile spans -0.5 to 0.5, so the
        // fifth number is the full thickness.
        for (vec2 point : Aerofoil)
            ring.points.push_back(vec3(v[0], v[1], v[2] - point.x * v[3]) + up * point.y * v[4]);
    }
    return rings;
}

std::vector<Ring> Box(vec3 size, vec2 taper, float lean, vec4 colour) {
    const auto level = [&](float y, vec2 half, float z) {
        return Ring{
            {{-half.x, y, z - half.y}, {half.x, y, z - half.y}, {half.x, y, z + half.y}, {-half.x, y, z + half.y}},
            colour};
    };
    const vec2 half = vec2(size.x, size.z) / 2.0f;
    return {level(-size.y / 2, half, 0), level(size.y / 2, half * taper, lean)};
}

/// Stretches a skin over the rings, and closes both ends unless the shape is open.
Mesh Skin(const std::vector<Ring>& rings, const Recipe& shape, const Palette& palette) {
    Mesh mesh;
    const size_t sides = rings.front().points.size();
    const auto corner = [&](size_t ring, size_t side) {
        // The last corner wraps to point 0 but keeps u = 1, so the texture does not run backwards
        // across the final quad.
        return Corner{rings[ring].points[side % sides], {}, vec2(side, ring) / vec2(sides, rings.size() - 1)};
    };
    for (size_t ring = 0; ring + 1 < rings.size(); ++ring) {
        for (size_t side = 0; side < sides; ++side) {
            vec4 colour = rings[ring].colour;
            // These two faces meet at point 0, and the flaps below at the point halfway round. On
            // a wing's eight points those are the leading and the trailing edge: faces 0 and 7,
            // then 3 and 4.
            if (side == 0 || side == sides - 1) colour = palette(shape["edge"], colour);
            if (side == sides / 2 - 1 || side == sides / 2) colour = palette(shape["flaps"], colour);
            Face face{{corner(ring, side), corner(ring, side + 1), corner(ring + 1, side + 1), corner(ring + 1, side)},
                      colour};
            // Twisted quads are split along mirrored diagonals, which keeps a fuselage symmetric.
            if (side >= sides / 2) std::rotate(face.corners.begin(), face.corners.begin() + 1, face.corners.end());
            mesh.Add(face);
        }
    }
    if (!shape["open"].Flag()) {
        Face first{{}, palette(shape["front"], rings.front().colour)},
            last{{}, palette(shape["back"], rings.back().colour)};
        for (size_t side = 0; side < sides; ++side) {
            // Counting down here and up for the last ring winds the two caps in opposite
            // directions. The last ring's own colour appears nowhere but on its cap.
            first.corners.push_back(corner(0, sides - side));
            last.corners.push_back(corner(rings.size() - 1, side));
        }
        mesh.Add(first);
        mesh.Add(last);
    }
    mesh.FaceOutward();
    return mesh;
}

Mesh Plate(vec2 size, vec4 colour) {
    Face face{{}, colour};
    for (vec2 uv : {vec2(0, 0), vec2(1, 0), vec2(1, 1), vec2(0, 1)}) {
        // The normal is given here because a plate returns before BuildPrimitive shades the mesh.
        face.corners.push_back({{(uv.x - 0.5f) * size.x, 0, (0.5f - uv.y) * size.y}, {0, 1, 0}, uv});
    }
    return {{face}};
}

}  // namespace

Palette Palette::With(const Recipe& names, bool overriding) const {
    Palette result = *this;
    for (const std::string& name : names.Keys()) {
        // Looking the value up in `result` lets a name refer to one added before it. If "hull" is
        // already known and not overridden, a new "door: hull" takes the known colour.
        if (overriding || !colours.contains(name)) result.colours[name] = result(names[name]);
    }
    return result;
}

vec4 Palette::operator()(const Recipe& colour) const {
    const auto found = colours.find(colour.Text());
    return found != colours.end() ? found->second : colour.Colour(DefaultGloss);
}

Mesh BuildPrimitive(const Recipe& shape, const Palette& palette) {
    const vec4 colour = palette(shape["colour"]);
    const int sides = shape["sides"].Count(shape["loft"] ? 12 : 8);
    if (shape["plate"]) return Plate(shape["plate"].Vec2(), colour);

    std::vector<Ring> rings;
    if (shape["loft"]) {
        rings = Loft(ReadStations(shape["loft"], 5, {{0, 0, 0, 0, 0, 2, 0}, colour}, palette), sides);
    } else if (shape["wing"]) {
        rings = Wing(ReadStations(shape["wing"], 5, {{}, colour}, palette));
    } else if (shape["lathe"]) {
        for (const Station& station : ReadStations(shape["lathe"], 2, {{}, colour}, palette)) {
            rings.push_back(Circle(station.values[0], station.values[1], sides, station.colour));
        }
    } else if (shape["cylinder"]) {
        const vec2 size = shape["cylinder"].Vec2();
        // The recipe gives the radius first and then the length, which lies along z.
        rings = {Circle(size.y / 2, size.x, sides, colour), Circle(-size.y / 2, size.x, sides, colour)};
    } else if (shape["sphere"]) {
        const vec3 radii = shape["sphere"].Vec3();
        const int bands = std::max(2, sides / 2);
        for (int i = 0; i <= bands; ++i) {
            const float angle = Pi * float(i) / float(bands);
            Ring& ring = rings.emplace_back(Circle(std::cos(angle), std::sin(angle), sides, colour));
            // The rings are stacked along z, and this stands the poles upright. Negating x as well
            // makes the swap of y and z a rotation, not a mirror image, so the winding survives.
            for (vec3& point : ring.points) point = vec3(-point.x, point.z, point.y) * radii;
        }
    } else if (shape["box"]) {
        rings = Box(shape["box"].Vec3(), shape["taper"].Vec2(vec2(1)), shape["lean"].Number(0), colour);
    } else {
        shape.Fail("expected a loft, wing, lathe, cylinder, sphere, box, plate, group or use");
    }
    Mesh mesh = Skin(rings, shape, palette);
    if (mesh.faces.empty()) shape.Fail("the shape has no surface");
    mesh.Shade(shape["crease"].Number(shape["box"] ? 1 : 50));
    return mesh;
}

}  // namespace talvoran::assets
