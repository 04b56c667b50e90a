#pragma once

#include "core/Task.h"

namespace tarnwick::vyk {

/// Waits a moment, so that what is about to be queued can be, and then until the animation sequencer is idle.
core::Task<> WaitForAnimations();

} // namespace tarnwick::vyk
