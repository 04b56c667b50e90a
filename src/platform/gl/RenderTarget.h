#pragma once

#include "platform/gl/GlObjects.h"
#include "platform/gl/Picture.h"

namespace tarnwick::platform {

/// An RGBA framebuffer off the screen.
class RenderTarget {
public:
    enum class Kind { FLAT, MULTISAMPLED_WITH_DEPTH };

    RenderTarget(Kind kind, glm::ivec2 targetSize);

    glm::ivec2 Size() const { return size; }
    void Bind() const;
    /// Copies it to `corner` of the framebuffer that is bound for drawing, averaging the samples.
    void CopyOut(glm::ivec2 corner) const;
    Picture Read() const;

private:
    glm::ivec2 size;
    GlFramebuffer framebuffer;
    GlRenderbuffer color;
    GlRenderbuffer depth;
};

} // namespace tarnwick::platform
