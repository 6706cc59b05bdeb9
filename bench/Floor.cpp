// The yardstick of the frame times: drawn with its own shaders, so that it stays the same when the engine's change.

#include <GLES3/gl3.h>

#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "Bench.h"
#include "engine/render/Painter.h"
#include "engine/render/Png.h"
#include "engine/render/Window.h"
#include "engine/system/Paths.h"

namespace talvoran {
namespace {

constexpr int Cells = 128;  // a side of the grid: 32,768 triangles
constexpr int Width = 1280, Height = 720;
constexpr float FieldOfView = 60;  // degrees from bottom to top
constexpr float EyeHeight = 100;   // metres
constexpr float Pitch = 6.87f;     // degrees down: the ground ends at 60 % of the height, some 20 km away
const Vec3 Sky(0.77f, 0.87f, 0.94f);

// Two pictures, laid over x and z, and haze worked out per vertex: the ground of a landscape, as it was drawn when
// the yardstick was set.
constexpr const char* VertexShader = R"(#version 300 es
precision highp float;
uniform mat4 viewProjection;
uniform vec3 eye, tint;
layout(location = 0) in vec3 position;
out vec4 uv;
out vec2 hazeDetail;
flat out vec3 shade;
void main() {
    shade = tint;
    vec3 p = position - eye;
    gl_Position = viewProjection * vec4(p, 1.0);
    float far = length(p);
    uv = position.xzxz * vec4(vec2(1.0 / 24000.0), vec2(1.0 / 140.0)) + vec4(0.5, 0.5, 0.0, 0.0);
    float t = clamp((far - 900.0) / (30000.0 - 900.0), 0.0, 1.0);
    hazeDetail.x = max(t * (2.0 - t), clamp(far / 28800.0 * 3.0 - 2.0, 0.0, 1.0));
    hazeDetail.y = 0.4 * clamp(2.0 - 2.0 * far / 2600.0, 0.0, 1.0);
}
)";
constexpr const char* FragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D colour, detail;
uniform vec3 fogColor;
in vec4 uv;
in vec2 hazeDetail;
flat in vec3 shade;
out vec4 result;
void main() {
    vec3 c = texture(colour, uv.xy).rgb * shade;
    c += c * ((texture(detail, uv.zw).g - 0.5) * hazeDetail.y);
    result = vec4(mix(c, fogColor, hazeDetail.x), 1.0);
}
)";

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint done = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &done);
    if (!done) throw std::runtime_error("the yardstick's shader does not build");
    return shader;
}

GLuint Picture(const std::string& path, GLenum wrap) {
    const Bitmap picture = ReadPng(Paths::Content(path));
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return name;
}

/// Paints the whole frame over whatever the engine drew, which in an empty scene is nothing.
class Floor final : public Overlay {
public:
    Floor() {
        program = glCreateProgram();
        glAttachShader(program, Compile(GL_VERTEX_SHADER, VertexShader));
        glAttachShader(program, Compile(GL_FRAGMENT_SHADER, FragmentShader));
        glLinkProgram(program);
        colour = Picture("art/landscapes/Canyons/colour.png", GL_MIRRORED_REPEAT);
        detail = Picture("art/textures/ground-detail.png", GL_REPEAT);

        // The camera looks north, tilted down. Each vertex lies where a regular grid over the lower 60 % of the
        // screen, a little past its sides and bottom, meets the ground.
        const float slope = std::tan(FieldOfView * DegToRad / 2), aspect = float(Width) / Height;
        const Quat turn = Euler(Pitch, 0, 0);
        std::vector<Vec3> vertices;
        for (int row = 0; row <= Cells; ++row)
            for (int column = 0; column <= Cells; ++column) {
                const Vec2 screen(static_cast<float>(column) / Cells * 2.04f - 1.02f,
                                  static_cast<float>(row) / Cells * 1.24f - 1.04f);
                const Vec3 ray = turn * Vec3(screen.x * slope * aspect, screen.y * slope, 1);
                if (ray.y >= 0) throw std::runtime_error("the yardstick's camera sees no ground there");
                vertices.push_back(Vec3(0, EyeHeight, 0) + ray * (EyeHeight / -ray.y));
            }
        std::vector<std::uint32_t> indices;
        for (std::uint32_t row = 0; row < Cells; ++row)
            for (std::uint32_t column = 0; column < Cells; ++column) {
                const std::uint32_t at = row * (Cells + 1) + column, above = at + Cells + 1;
                indices.insert(indices.end(), {at, above, above + 1, at, above + 1, at + 1});
            }
        count = static_cast<GLsizei>(indices.size());

        glGenVertexArrays(1, &layout);
        glBindVertexArray(layout);
        GLuint buffers[2];
        glGenBuffers(2, buffers);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vec3), vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(std::uint32_t), indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), nullptr);
        glBindVertexArray(0);

        // From directions about the eye to clip space, as the engine's cameras do it.
        const float near = 1, far = 150000, middle = (far + near) / (far - near);
        const Vec3 right = turn * Axis::Right, up = turn * Axis::Up, forward = turn * Axis::Forward;
        viewProjection = glm::transpose(glm::mat4(glm::vec4(right / (slope * aspect), 0), glm::vec4(up / slope, 0),
                                                  glm::vec4(forward * middle, -2 * far * near / (far - near)),
                                                  glm::vec4(forward, 0)));
        ShowOverlay(true);
    }

    float OverlayDepth() const override { return 0; }

    void Paint(Painter&) override {
        glViewport(0, 0, Width, Height);
        glScissor(0, 0, Width, Height);
        glClearColor(Sky.x, Sky.y, Sky.z, 1);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glUseProgram(program);
        glUniformMatrix4fv(glGetUniformLocation(program, "viewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
        glUniform3f(glGetUniformLocation(program, "eye"), 0, EyeHeight, 0);
        glUniform3f(glGetUniformLocation(program, "fogColor"), Sky.x, Sky.y, Sky.z);
        glUniform3f(glGetUniformLocation(program, "tint"), 1, 1, 1);
        glUniform1i(glGetUniformLocation(program, "colour"), 0);
        glUniform1i(glGetUniformLocation(program, "detail"), 1);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, colour);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, detail);
        glBindVertexArray(layout);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
        glBindVertexArray(0);
        glDisable(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);
    }

private:
    GLuint program = 0, colour = 0, detail = 0, layout = 0;
    GLsizei count = 0;
    glm::mat4 viewProjection{1};
};

}  // namespace

std::vector<double> FloorFrames(int frames, const std::string& picture) {
    BenchGame game("test/Floor", {.window = true, .boot = false});
    const Floor floor;
    for (int frame = 0; frame < 10; ++frame) game.DrawFrame();
    const Bitmap shown = game.GetWindow().CaptureFrame();
    RequirePicture(shown);
    if (!picture.empty()) WritePng(picture, shown);
    std::vector<double> times;
    times.reserve(frames);
    for (int frame = 0; frame < frames; ++frame) times.push_back(TimeOf([&] { game.DrawFrame(); }));
    return times;
}

}  // namespace talvoran
