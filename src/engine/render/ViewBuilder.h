#pragma once

#include <optional>

namespace tarnwick::engine {

struct CameraView;

/// Fills the view with what the main camera sees, reusing its memory; empties it when no camera runs.
void BuildView(std::optional<CameraView>& view);

} // namespace tarnwick::engine
