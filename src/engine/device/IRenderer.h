#pragma once

#include <filesystem>

namespace tarnwick::engine {

struct DrawList;

/// Puts the engine's draw lists on the screen.
class IRenderer {
public:
    virtual ~IRenderer() = default;

    virtual void Draw(const DrawList& frame) = 0;

    /// Writes what was drawn last, and is not yet presented, as a PNG. Throws when the file cannot be written.
    virtual void Capture(const std::filesystem::path& file) = 0;

    virtual void Present() = 0;

    /// Forgets every mesh and sprite: they are known by address, and the engine that owned them has ended.
    virtual void ReleaseResources() = 0;
};

} // namespace tarnwick::engine
