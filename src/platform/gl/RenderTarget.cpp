/*
 * Allocates an off-screen framebuffer to draw into after Bind, and hands its pixels on, by CopyOut
 * to another framebuffer or by Read to memory. Construction and Bind leave it bound for drawing
 * and reading alike. CopyOut and Read change the read binding alone, so the caller's choice of
 * where to draw survives them.
 */
#include "platform/gl/RenderTarget.h"

#include "core/Errors.h"

#include <fmt/core.h>

namespace tarnwick::platform {

namespace {

/// Every OpenGL ES 3 device has this many.
constexpr int SAMPLES = 4;

} // namespace

RenderTarget::RenderTarget(Kind kind, glm::ivec2 targetSize) : size(targetSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const auto attach = [&](const GlRenderbuffer& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Zero samples gives ordinary storage. Read needs that, as glReadPixels refuses a
        // multisampled framebuffer.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kind == Kind::FLAT ? 0 : SAMPLES, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    if (kind == Kind::MULTISAMPLED_WITH_DEPTH) {
        attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }
    // Completeness depends on the attachments together, so it is asked once they are all in place.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw core::Error(fmt::format("The graphics driver cannot draw {}x{} pixels", size.x, size.y));
    }
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::CopyOut(glm::ivec2 corner) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Picture RenderTarget::Read() const {
    Picture picture(size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // OpenGL delivers the bottom row first.
    picture.FlipRows();
    return picture;
}

} // namespace tarnwick::platform
