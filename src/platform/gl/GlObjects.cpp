/*
 * Wraps the OpenGL calls that build a program, describe a vertex input and allocate a texture. All
 * of it needs a current context, and the last two leave their mark on its state: SetVertexInput
 * writes into the bound vertex array, and MakeTexture leaves its texture bound. A program compiles
 * both stages first and is judged only once, after linking.
 */
#include "platform/gl/GlObjects.h"

#include "core/Errors.h"

#include <array>

namespace tarnwick::platform {

namespace {

/// Returns the compiler's log.
std::string Attach(GLuint program, GLenum stage, const char* source) {
    const std::array pieces{"#version 300 es\nprecision highp float;\n", source};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks the shader: it lives on while it is attached, and goes when the program is
    // deleted.
    glDeleteShader(shader);
    return log.data();
}

} // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) : name(glCreateProgram()) {
    const auto log = Attach(name, GL_VERTEX_SHADER, vertexSource) + Attach(name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 1024> linkLog{};
        glGetProgramInfoLog(name, linkLog.size(), nullptr, linkLog.data());
        // The destructor does not run for a constructor that throws, so the program has to go
        // here.
        glDeleteProgram(name);
        throw core::Error("The graphics driver refuses a shader: " + log + linkLog.data());
    }
}

void SetVertexInput(GLuint location, GLint parts, GLenum type, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // An unsigned byte of 255 reaches the shader as 1.0, a float as it is.
    glVertexAttribPointer(location, parts, type, type != GL_FLOAT, stride, BufferOffset(offset));
}

GlTexture MakeTexture(GLenum format, int width, int height, int levels) {
    GlTexture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    // This storage is immutable: pixels can be filled in later, but size, format and level count
    // stay.
    glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

} // namespace tarnwick::platform
