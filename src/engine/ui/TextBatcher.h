#pragma once

#include "engine/render/QuadList.h"

namespace tarnwick::engine {

/// Holds text back until after the later sprites that it does not overlap, which leaves the picture as it is. Sprites
/// and glyphs are different textures, so this turns two draw calls for each label into a few for all of them.
class TextBatcher {
public:
    /// `toScreen` is any projection under which quads overlap as they do on the screen.
    void Regroup(QuadList& quads, const Mat4& toScreen);

private:
    struct HeldText {
        const QuadList::Batch* batch = nullptr;
        Rect span;
    };

    void Emit(const QuadList& source, const QuadList::Batch& batch);
    void EmitHeld(const QuadList& source);

    std::vector<HeldText> held;
    QuadList regrouped;
};

} // namespace tarnwick::engine
