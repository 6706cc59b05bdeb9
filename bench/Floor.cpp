// The yardstick of the frame times: drawn with its own shaders, so that it stays the same when the engine's change.
// It is the bare program that the game's frames are compared with outside the bench, frame for frame: the same grid,
// picture, camera, shaders and clear, in a window of the same kind, so that its figures and the bench's ratios agree
// with those taken beside it.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "Bench.h"
#include "engine/render/Png.h"

namespace talvoran {
namespace {

constexpr unsigned Cells = 128;  // a side of the grid: 32,768 triangles
constexpr int Width = 1280, Height = 720;
constexpr int PictureSide = 512;

// Two reads of one picture, laid over x and z at two scales, and haze that thickens with the depth.
constexpr const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec3 p; uniform mat4 m; out vec3 w; out float d;
void main() { w = p; gl_Position = m * vec4(p, 1); d = gl_Position.w; })";
constexpr const char* FragmentShader = R"(#version 300 es
precision highp float; in vec3 w; in float d; uniform sampler2D t; out vec4 o;
void main() {
    vec3 c = texture(t, w.xz * .0002).rgb * texture(t, w.xz * .01).rgb;
    o = vec4(mix(vec3(.6, .7, .9), c, exp(-d * .0002)), 1);
})";

void Attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint done = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &done);
    if (!done) throw std::runtime_error("the yardstick's shader does not build");
    glAttachShader(program, shader);
}

/// A window of its own on the display, with nothing in it but the yardstick: 16 km of rolling ground under a camera
/// 600 m up that glides forward 3 m a frame. Each frame clears the picture, draws the ground in one call and is shown
/// at once, without waiting for the display's refresh.
class Floor {
public:
    Floor() {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) throw std::runtime_error("the frames are timed in a window: DISPLAY is not set");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        const bool opened = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!opened) throw std::runtime_error(std::string("no display answers: ") + SDL_GetError());
        // The engine's window asks for more than the defaults; the yardstick asks only for what it needs.
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window = SDL_CreateWindow("Talvoran floor", 0, 0, Width, Height, SDL_WINDOW_OPENGL);
        if (window) context = SDL_GL_CreateContext(window);
        if (!context) {
            Close();
            throw std::runtime_error(std::string("the yardstick cannot draw with OpenGL ES 3: ") + SDL_GetError());
        }
        SDL_GL_SetSwapInterval(0);

        std::vector<glm::vec3> points;
        std::vector<unsigned> indices;
        for (unsigned row = 0; row <= Cells; ++row)
            for (unsigned column = 0; column <= Cells; ++column) {
                const float x = static_cast<float>(column) * 125.f - 8000, z = static_cast<float>(row) * 125.f - 8000;
                points.emplace_back(x, 200 * std::sin(x * .002f) * std::cos(z * .0017f), z);
                const unsigned at = row * (Cells + 1) + column;
                if (row < Cells && column < Cells)
                    indices.insert(indices.end(), {at, at + Cells + 1, at + 1, at + 1, at + Cells + 1, at + Cells + 2});
            }
        count = static_cast<GLsizei>(indices.size());
        // Noise, the same each run: every texel differs from its neighbours, as no painted picture does.
        std::srand(1);
        std::vector<unsigned> texels(static_cast<size_t>(PictureSide) * PictureSide);
        std::ranges::generate(texels, [] { return static_cast<unsigned>(std::rand()); });

        GLuint buffers[2];
        glGenBuffers(2, buffers);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(points.size() * sizeof points[0]), points.data(),
                     GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof indices[0]),
                     indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
        GLuint picture = 0;
        glGenTextures(1, &picture);
        glBindTexture(GL_TEXTURE_2D, picture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, PictureSide, PictureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);

        program = glCreateProgram();
        Attach(program, GL_VERTEX_SHADER, VertexShader);
        Attach(program, GL_FRAGMENT_SHADER, FragmentShader);
        glLinkProgram(program);
        GLint linked = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (!linked) throw std::runtime_error("the yardstick's shaders do not link");
        // Nothing else draws in this context, so its state is set once; the picture is cleared to black.
        glUseProgram(program);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
    }
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;
    ~Floor() { Close(); }

    void Draw(int frame) const {
        const glm::vec3 eye(0, 600, static_cast<float>(frame) * 3.f);
        const glm::mat4 matrix =
            glm::perspective(1.f, 16 / 9.f, 1.f, 20000.f) * glm::lookAt(eye, eye + glm::vec3(0, -200, 1000), {0, 1, 0});
        glUniformMatrix4fv(glGetUniformLocation(program, "m"), 1, GL_FALSE, &matrix[0][0]);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    }

    /// A frame as the player sees it, until the renderer has finished it.
    void Show(int frame) const {
        Draw(frame);
        SDL_GL_SwapWindow(window);
        glFinish();
    }

    /// A frame, read back instead of shown, the top row first.
    Bitmap Capture(int frame) const {
        Draw(frame);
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
        // The context takes its buffers, picture and program with it.
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    GLuint program = 0;
    GLsizei count = 0;
};

}  // namespace

FrameTimes FloorFrames(int frames, const std::string& picture) {
    const Floor floor;
    // The picture is the first frame's; the timed frames then begin again from the first, as the bare program's do.
    const Bitmap shown = floor.Capture(0);
    if (!picture.empty()) WritePng(picture, shown);
    RequirePicture(shown);
    FrameTimes times;
    times.wall.reserve(frames);
    for (int frame = 0; frame < frames; ++frame) times.Time([&] { floor.Show(frame); });
    return times;
}

}  // namespace talvoran
