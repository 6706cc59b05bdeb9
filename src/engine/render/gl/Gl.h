#pragma once

#include <GLES3/gl3.h>

#include <string_view>
#include <utility>

/// Owning wrappers of OpenGL objects. Private to the renderer; they need a current context.
namespace talvoran::gl {

template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &name); }
    Name(Name&& other) noexcept : name(std::exchange(other.name, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(name, other.name);
        return *this;
    }
    ~Name() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

/// A linked pair of shaders. Throws with the compiler's message if they do not build.
class Program {
public:
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    operator GLuint() const { return name; }

private:
    GLuint name;
};

/// Feeds a shader input from the bound array buffer. Bytes arrive as fractions of 255.
void Attribute(GLuint location, int components, GLenum type, size_t stride, size_t offset);

}  // namespace talvoran::gl
