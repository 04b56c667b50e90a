#pragma once

namespace tarnwick::platform {

/// How a local stand-in behaves; only tests make it anything but WORKING. What stalls goes on once the stall is over.
enum class Condition { WORKING, FAILING, STALLED, OFFLINE };

} // namespace tarnwick::platform
