/*
 * Gathers what the framework, the shell, the raid and the world map each register into one Types
 * value for an engine.
 */
#include "app/GameTypes.h"

#include "framework/Framework.h"
#include "raid/RaidTypes.h"
#include "shell/ShellTypes.h"
#include "worldmap/WorldMapTypes.h"

namespace tarnwick::vyk {

engine::Types GameTypes() {
    engine::Types types;
    code::RegisterFrameworkTypes(types);
    RegisterShellTypes(types);
    RegisterRaidTypes(types);
    RegisterWorldMapTypes(types);
    return types;
}

} // namespace tarnwick::vyk
