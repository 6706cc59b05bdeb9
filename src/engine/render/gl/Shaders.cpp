#include "engine/render/gl/Shaders.h"

// The software renderer pays for every fragment instruction and texture read, so whatever varies slowly (haze,
// diffuse light, the sea's sheen) is worked out per vertex. Positions are relative to the eye, which keeps them
// precise far from the origin. Colours stay in display space, and every texture and output has its alpha multiplied in.

namespace talvoran::gl {
namespace {

constexpr const char* uniforms = R"(
uniform mat4 viewProjection;
uniform vec3 eye, toSun, sunColor, ambient, fogColor;
uniform vec2 fogRange;       // where it starts, and 1 / its depth; the latter is 0 without fog
uniform vec4 firstTiling, secondTiling; // scale, offset
uniform vec4 params;         // each shader's own
uniform sampler2D first, second;
)";

constexpr const char* meshInputs = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 texCoord;
layout(location = 4) in vec4 row0;
layout(location = 5) in vec4 row1;
layout(location = 6) in vec4 row2;
layout(location = 7) in vec4 tint;

vec3 Place() {
    vec4 local = vec4(position, 1.0);
    vec3 p = vec3(dot(row0, local), dot(row1, local), dot(row2, local));
    gl_Position = viewProjection * vec4(p, 1.0);
    return p;
}
vec3 Normal() {
    // The cofactors keep normals square to a stretched or mirrored surface.
    vec3 a = cross(row1.xyz, row2.xyz), b = cross(row2.xyz, row0.xyz), c = cross(row0.xyz, row1.xyz);
    return normalize(vec3(dot(a, normal), dot(b, normal), dot(c, normal)) * dot(a, row0.xyz));
}
vec3 Light(vec3 n) {
    vec3 sky = ambient * mix(vec3(0.72, 0.68, 0.62), vec3(1.0), n.y * 0.5 + 0.5);
    return sky + sunColor * max(dot(n, toSun) * 0.85 + 0.15, 0.0);
}
float Haze(vec3 p) {
    float t = clamp((length(p) - fogRange.x) * fogRange.y, 0.0, 1.0);
    return t * (2.0 - t);
}
)";

struct Source {
    const char* varyings;
    const char* vertex;
    const char* fragment;
};

// params: x is how much the result covers what lies behind (0 adds light), y the gloss.
constexpr Source lit{"V vec4 shade; V vec3 facing, toEye; V vec2 uv, glossHaze;", R"(
    vec3 p = Place();
    facing = Normal();
    toEye = normalize(-p);
    shade = vec4(color.rgb * tint.rgb * Light(facing), tint.a);
    glossHaze = vec2(color.a * params.y, Haze(p));
    uv = texCoord * firstTiling.xy + firstTiling.zw;
)",
                     R"(
    vec4 c = shade;
#ifdef TEXTURED
    c *= texture(first, uv);
#endif
    vec3 n = normalize(facing);
    float spot = max(dot(n, normalize(toEye + toSun)), 0.0);
    spot = spot / (90.0 - 89.0 * spot);
    float rim = 1.0 - abs(dot(n, toEye));
    c.rgb = mix(c.rgb, fogColor, glossHaze.x * (0.04 + 0.55 * rim * rim * rim)) + sunColor * (spot * glossHaze.x);
    result = vec4(mix(c.rgb, fogColor * params.x, glossHaze.y), params.x) * c.a;
)"};

constexpr Source matte{"V vec3 shade;", R"(
    vec3 p = Place();
    shade = mix(color.rgb * tint.rgb * Light(Normal()), fogColor, Haze(p));
)",
                       "result = vec4(shade, 1.0);"};

// params: x as above; y is 1 where the vertices' alpha is opacity.
constexpr Source unlit{"V vec4 shade; V vec3 uvHaze;", R"(
    vec3 p = Place();
    shade = vec4(color.rgb, mix(1.0, color.a, params.y)) * tint;
    shade.rgb *= shade.a;
    uvHaze = vec3(texCoord * firstTiling.xy + firstTiling.zw, Haze(p));
)",
                       R"(
    vec4 c = shade;
#ifdef TEXTURED
    c *= texture(first, uvHaze.xy);
#endif
    result = mix(vec4(c.rgb, c.a * params.x), vec4(fogColor, 1.0) * (c.a * params.x), uvHaze.z);
)"};

// Both textures are laid over the mesh's x and z. params: x is 1 / the distance at which the detail ends, y its
// strength, z 1 / the distance at which the land has sunk into the haze even without fog, w 1 / the distance within
// which a finer, turned copy of the detail sharpens the ground (read only by the variant that sharpens).
constexpr Source ground{"V vec4 uv; V vec2 hazeDetail; flat V vec3 shade;", R"(
    vec3 p = Place();
    float far = length(p);
    uv = position.xzxz * vec4(firstTiling.xy, secondTiling.xy) + vec4(firstTiling.zw, secondTiling.zw);
    shade = tint.rgb;
    hazeDetail.x = max(Haze(p), clamp(far * params.z * 3.0 - 2.0, 0.0, 1.0));
    hazeDetail.y = params.y * clamp(2.0 - 2.0 * far * params.x, 0.0, 1.0);
)",
                        R"(
    vec3 c = texture(first, uv.xy).rgb * shade;
#ifdef DETAILED
    float detail = texture(second, uv.zw).g - 0.5;
#ifdef SHARPENED
    float near = clamp(2.0 - 2.0 * params.w / gl_FragCoord.w, 0.0, 1.0);
    // Sharper than its distance asks for: seen low, the ground is so foreshortened that it would blur away.
    detail += (texture(second, mat2(5.2, -3.1, 3.1, 5.2) * uv.zw, -1.5).g - 0.5) * (1.6 * near);
#endif
    c += c * (detail * hazeDetail.y);
#endif
    result = vec4(mix(c, fogColor, hazeDetail.x), 1.0);
)"};

// The first texture, the water's own colour, is laid over the world's x and z; the second, its ripples, over the disc.
// params: x is the shininess, y the ripples' height, z 1 / the distance at which they end, w 1 / the sea's radius.
constexpr Source water{"V vec4 uv; V vec4 slopeGlintVeil; V vec3 look, plain;", R"(
    vec3 p = Place();
    float far = length(p);
    vec3 toEye = -p / far;
    vec3 mirror = normalize(toEye + toSun);
    float grazing = 1.0 - abs(toEye.y);
    grazing *= grazing;
    float haze = max(Haze(p), clamp(length(p.xz) * params.w * 1.6 - 0.5, 0.0, 1.0));
    float ripple = params.y * clamp(1.5 - 1.5 * far * params.z, 0.0, 1.0);
    uv = vec4((p.xz + eye.xz) * firstTiling.xy + firstTiling.zw, texCoord * secondTiling.xy + secondTiling.zw);
    slopeGlintVeil = vec4(mirror.xz / max(mirror.y, 0.05), 1.0 - haze * haze, mix(0.3 * grazing * grazing * grazing, 1.0, haze));
    plain = tint.rgb;
    look = vec3(toEye.xz * (0.3 * (1.0 - haze)), ripple);
)",
                       R"(
#ifdef TEXTURED
    vec3 c = texture(first, uv.xy).rgb * plain;
#else
    vec3 c = plain;
#endif
    vec2 miss = slopeGlintVeil.xy;
    float veil = slopeGlintVeil.w;
    float sheen = max(1.0 - dot(miss, miss) * 3.5, 0.0);
#ifdef DETAILED
    vec2 slope = (texture(second, uv.zw).rg * 2.0 - 1.0) * look.z;
    veil -= dot(slope, look.xy);
    miss -= slope;
#endif
    float glint = 1.0 / (1.0 + dot(miss, miss) * (60.0 + 200.0 * params.x));
    result = vec4(mix(c, fogColor, veil) + sunColor * (sheen * (0.16 * sheen + glint) * slopeGlintVeil.z), 1.0);
)"};

// Billboards, ribbons and the interface: colour and haze arrive finished.
constexpr const char* quadInputs = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in vec4 color;
)";

constexpr Source quads{"V vec4 shade; V vec2 uv;", R"(
    gl_Position = viewProjection * vec4(position, 1.0);
    shade = color;
    uv = texCoord;
)",
                       R"(
#ifdef TEXTURED
    result = texture(first, uv) * shade;
#else
    result = shade;
#endif
)"};

// Never clipped by distance. Its u blends the vertex colour into the haze, and its v adds sunlight.
constexpr Source sky{"V vec3 shade;", R"(
    Place();
    gl_Position.z = 0.0;
    shade = mix(color.rgb * tint.rgb, fogColor, texCoord.x) + sunColor * texCoord.y;
)",
                     "result = vec4(shade, 1.0);"};

const Source& SourceOf(Shader shader) {
    static constexpr Source sources[] = {lit, matte, unlit, ground, water, quads, sky};
    return sources[static_cast<int>(shader)];
}

std::string Preamble(Shader shader, unsigned features, const char* direction) {
    return std::string("#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n") +
           (features & Textured ? "#define TEXTURED\n" : "") + (features & Detailed ? "#define DETAILED\n" : "") +
           (features & Sharpened ? "#define SHARPENED\n" : "") + "#define V " + direction + uniforms +
           SourceOf(shader).varyings;
}

}  // namespace

std::string VertexSource(Shader shader, unsigned features) {
    return Preamble(shader, features, "out") + (shader == Shader::Quads ? quadInputs : meshInputs) + "void main() {" +
           SourceOf(shader).vertex + "}";
}

std::string FragmentSource(Shader shader, unsigned features) {
    return Preamble(shader, features, "in") + "\nout vec4 result;\nvoid main() {" + SourceOf(shader).fragment + "}";
}

}  // namespace talvoran::gl
