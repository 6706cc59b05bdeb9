/*
 * Builds shader programs and records vertex layouts. A failed compilation does not stop the build:
 * its log is kept until the link fails too, and the exception then carries both.
 */
#include "engine/render/gl/Gl.h"

#include <stdexcept>
#include <string>

namespace talvoran::gl {

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) : name(glCreateProgram()) {
    std::string messages;
    char message[2048] = "";
    GLuint shaders[2];
    for (auto [kind, source] : {std::pair{GL_VERTEX_SHADER, vertexSource}, {GL_FRAGMENT_SHADER, fragmentSource}}) {
        const GLuint shader = shaders[kind == GL_FRAGMENT_SHADER] = glCreateShader(kind);
        const char* text = source.data();
        const auto length = static_cast<GLint>(source.size());
        // The length goes along because a `string_view` need not end in a zero byte.
        glShaderSource(shader, 1, &text, &length);
        glCompileShader(shader);
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        messages += message;
        glAttachShader(name, shader);
        // Still attached, the shader is only marked for deletion; detaching it after the link
        // frees it.
        glDeleteShader(shader);
    }
    glLinkProgram(name);
    // The linked program has all that it needs: detached, the shaders' own compiled forms are let go.
    for (const GLuint shader : shaders) glDetachShader(name, shader);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        glGetProgramInfoLog(name, sizeof message, nullptr, message);
        // The destructor does not run when the constructor throws, so the program is deleted here,
        // once its log is read.
        glDeleteProgram(name);
        throw std::runtime_error("a shader does not build: " + messages + message);
    }
}

// Bind the vertex array and the buffer first: the one records the other, with `offset` in bytes
// from its start.
void Attribute(GLuint location, int components, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace talvoran::gl
