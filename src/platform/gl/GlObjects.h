#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <utility>
#include <vector>

namespace tarnwick::platform {

/// Owns one OpenGL object. It must end before the context does.
template <auto Generate, auto Delete> class GlObject {
public:
    GlObject() { Generate(1, &name); }
    GlObject(GlObject&& other) noexcept : name(std::exchange(other.name, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(name, other.name);
        return *this;
    }
    ~GlObject() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// A linked pair of shaders.
class GlProgram {
public:
    /// The sources have no version line. Throws with the driver's log when they do not build.
    GlProgram(const char* vertexSource, const char* fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram() { glDeleteProgram(name); }

    void Use() const { glUseProgram(name); }
    GLint Uniform(const char* uniform) const { return glGetUniformLocation(name, uniform); }

private:
    GLuint name;
};

/// Binds the buffer and replaces what it holds.
template <class T> void Upload(GLenum target, const GlBuffer& buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

/// OpenGL takes an offset into a buffer as a pointer.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

/// Feeds a shader input from the bound array buffer; integers arrive normalised.
void SetVertexInput(GLuint location, GLint parts, GLenum type, GLsizei stride, std::size_t offset);

/// Makes and binds a smoothly filtered texture, with its pixels yet to be uploaded.
GlTexture MakeTexture(GLenum format, int width, int height, int levels);

} // namespace tarnwick::platform
