// The yardstick of the frame times: drawn with its own shaders, so that it stays the same when the engine's change.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "Bench.h"
#include "engine/render/Png.h"
#include "engine/system/Paths.h"

namespace talvoran {
namespace {

constexpr int Cells = 128;  // a side of the grid: 32,768 triangles
constexpr int Width = 1280, Height = 720;
constexpr float FieldOfView = 60;  // degrees from bottom to top
constexpr float EyeHeight = 100;   // metres
constexpr float Pitch = 6.87f;     // degrees down: the ground ends at 60 % of the height, some 20 km away
const Vec3 Sky(0.77f, 0.87f, 0.94f);

// Two pictures, laid over x and z, and haze worked out per pixel: the ground of a landscape, as it was drawn when
// the yardstick was set.
constexpr const char* VertexShader = R"(#version 300 es
precision highp float;
uniform mat4 viewProjection;
uniform vec3 eye;
layout(location = 0) in vec3 position;
out vec4 uv;
out vec3 fromEye;
void main() {
    fromEye = position - eye;
    gl_Position = viewProjection * vec4(fromEye, 1.0);
    uv = position.xzxz * vec4(vec2(1.0 / 24000.0), vec2(1.0 / 140.0)) + vec4(0.5, 0.5, 0.0, 0.0);
}
)";
constexpr const char* FragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D colour, detail;
uniform vec3 fogColor, tint;
in vec4 uv;
in vec3 fromEye;
out vec4 result;
void main() {
    float far = length(fromEye);
    float t = clamp((far - 900.0) / (30000.0 - 900.0), 0.0, 1.0);
    float haze = max(t * (2.0 - t), clamp(far / 28800.0 * 3.0 - 2.0, 0.0, 1.0));
    float grain = 0.4 * clamp(2.0 - 2.0 * far / 2600.0, 0.0, 1.0);
    vec3 c = texture(colour, uv.xy).rgb * tint;
    c += c * ((texture(detail, uv.zw).g - 0.5) * grain);
    result = vec4(mix(c, fogColor, haze), 1.0);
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

/// The picture shrunk by a whole factor to `size` pixels a side, each pixel the mean of those it covers.
Bitmap Shrunk(const Bitmap& picture, int size) {
    const int factor = picture.width / size;
    if (picture.width != picture.height || factor < 1 || size * factor != picture.width)
        throw std::runtime_error("the yardstick's picture cannot be shrunk to its size");
    Bitmap small{size, size, std::vector<std::uint8_t>(static_cast<size_t>(size) * size * 4)};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            for (int channel = 0; channel < 4; ++channel) {
                int sum = 0;
                for (int dy = 0; dy < factor; ++dy)
                    for (int dx = 0; dx < factor; ++dx) sum += picture.At(x * factor + dx, y * factor + dy)[channel];
                small.rgba[(static_cast<size_t>(y) * size + x) * 4 + channel] =
                    static_cast<std::uint8_t>(sum / (factor * factor));
            }
    return small;
}

GLuint Picture(const Bitmap& picture, GLenum wrap) {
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

/// A window of its own on the display, with nothing in it but the yardstick: each frame clears the sky, draws the
/// ground in one call and is shown at once, without waiting for the display's refresh.
class Floor {
public:
    Floor() {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) throw std::runtime_error("the frames are timed in a window: DISPLAY is not set");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        const bool opened = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!opened) throw std::runtime_error(std::string("no display answers: ") + SDL_GetError());
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(bits, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
        window = SDL_CreateWindow("Talvoran floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width, Height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
        if (window) context = SDL_GL_CreateContext(window);
        if (!context) {
            Close();
            throw std::runtime_error(std::string("the yardstick cannot draw with OpenGL ES 3: ") + SDL_GetError());
        }
        SDL_GL_SetSwapInterval(0);

        program = glCreateProgram();
        glAttachShader(program, Compile(GL_VERTEX_SHADER, VertexShader));
        glAttachShader(program, Compile(GL_FRAGMENT_SHADER, FragmentShader));
        glLinkProgram(program);
        GLint linked = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (!linked) throw std::runtime_error("the yardstick's shaders do not link");
        colour = Picture(Shrunk(ReadPng(Paths::Content("art/landscapes/Canyons/colour.png")), 512), GL_MIRRORED_REPEAT);
        detail = Picture(ReadPng(Paths::Content("art/textures/ground-detail.png")), GL_REPEAT);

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

        // From directions about the eye to clip space, as the engine's cameras do it.
        const float near = 1, far = 150000, middle = (far + near) / (far - near);
        const Vec3 right = turn * Axis::Right, up = turn * Axis::Up, forward = turn * Axis::Forward;
        const glm::mat4 viewProjection = glm::transpose(
            glm::mat4(glm::vec4(right / (slope * aspect), 0), glm::vec4(up / slope, 0),
                      glm::vec4(forward * middle, -2 * far * near / (far - near)), glm::vec4(forward, 0)));

        // Nothing else draws in this context, so its state is set once.
        glViewport(0, 0, Width, Height);
        glClearColor(Sky.x, Sky.y, Sky.z, 1);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);  // the grid's triangles turn clockwise, seen from above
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
    }
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;
    ~Floor() { Close(); }

    void Draw() const {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    }

    /// A frame as the player sees it, until the renderer has finished it.
    void Show() const {
        Draw();
        SDL_GL_SwapWindow(window);
        glFinish();
    }

    /// A frame, read back instead of shown, the top row first.
    Bitmap Capture() const {
        Draw();
        if (glGetError() != GL_NO_ERROR) throw std::runtime_error("the yardstick cannot be drawn");
        Bitmap picture{Width, Height, std::vector<std::uint8_t>(static_cast<size_t>(Width) * Height * 4)};
        glReadPixels(0, 0, Width, Height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
        for (int row = 0; row < Height / 2; ++row)
            std::swap_ranges(picture.rgba.begin() + static_cast<std::ptrdiff_t>(row) * Width * 4,
                             picture.rgba.begin() + static_cast<std::ptrdiff_t>(row + 1) * Width * 4,
                             picture.rgba.end() - static_cast<std::ptrdiff_t>(row + 1) * Width * 4);
        return picture;
    }

private:
    void Close() {
        // The context takes its buffers, pictures and program with it.
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    GLuint program = 0, colour = 0, detail = 0, layout = 0;
    GLsizei count = 0;
};

}  // namespace

FrameTimes FloorFrames(int frames, const std::string& picture) {
    const Floor floor;
    for (int frame = 0; frame < 10; ++frame) floor.Show();
    const Bitmap shown = floor.Capture();
    if (!picture.empty()) WritePng(picture, shown);
    RequirePicture(shown);
    FrameTimes times;
    times.wall.reserve(frames);
    for (int frame = 0; frame < frames; ++frame) times.Time([&] { floor.Show(); });
    return times;
}

}  // namespace talvoran
