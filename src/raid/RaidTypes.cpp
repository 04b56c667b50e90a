#include "raid/RaidTypes.h"

#include "engine/Types.h"
#include "raid/ui/RaidUITypes.h"

namespace tarnwick::vyk {

void RegisterRaidTypes(engine::Types& types) {
    RegisterRaidUITypes(types);
}

} // namespace tarnwick::vyk
