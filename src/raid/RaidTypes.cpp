#include "raid/RaidTypes.h"

#include "engine/Types.h"

namespace tarnwick::vyk {

void RegisterRaidTypes(engine::Types& /*types*/) {}

} // namespace tarnwick::vyk
