#pragma once

namespace tarnwick::engine {

enum class Ease {
    LINEAR,
    IN_SINE,
    OUT_SINE,
    IN_OUT_SINE,
    IN_QUAD,
    OUT_QUAD,
    IN_OUT_QUAD,
    OUT_CUBIC,
    IN_BACK,
    OUT_BACK,
    OUT_BOUNCE,
    OUT_ELASTIC
};

/// The share of the way that is covered after that share of the time; exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float time);

} // namespace tarnwick::engine
