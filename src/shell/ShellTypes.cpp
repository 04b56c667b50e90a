/*
 * Adds the configuration types, the screen types and the shell's own components to the engine's
 * type registry; the first two groups have functions of their own, while the application
 * controller and the view factories are added directly.
 */
#include "shell/ShellTypes.h"

#include "engine/Types.h"
#include "shell/application/ApplicationController.h"
#include "shell/config/ConfigTypes.h"
#include "shell/ui/ScreenTypes.h"
#include "shell/view/ViewFactories.h"

namespace tarnwick::vyk {

void RegisterShellTypes(engine::Types& types) {
    RegisterConfigTypes(types);
    RegisterScreenTypes(types);
    types.components.Add<ApplicationController>();
    types.components.Add<RaidViewFactory, TowerViewFactory, SectionViewFactory, ActorViewFactory, HeroViewFactory>();
    types.components.Add<WorldMapViewFactory, WorldMapAreaViewFactory, WorldMapHeroViewFactory, HeroTypeViewFactory>();
}

} // namespace tarnwick::vyk
