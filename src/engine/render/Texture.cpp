/*
 * Stamps a changed texture with the next number of one process-wide counter, starting at 1.
 */
#include "engine/render/Texture.h"

namespace tarnwick::engine {

void Texture::MarkChanged() {
    static std::uint64_t lastRevision = 0;
    revision = ++lastRevision;
}

} // namespace tarnwick::engine
