#pragma once

#include "rules/context/WorldMapDataContext.h"
#include "rules/context/WorldMapPlayerInputContext.h"
#include "shell/ui/element/BaseUIController.h"
#include "shell/ui/element/BaseUIElementController.h"

namespace tarnwick::vyk {

/// The root of the map's UI. The areas' panels become its children, so it should find its elements by itself.
class WorldMapUIController : public BaseUIController<WorldMapPlayerInputContext, WorldMapDataContext> {};

/// The root of the UI in the map's tutorial.
class WorldMapTutorialUIController : public WorldMapUIController {};

/// An element that only groups others.
class WorldMapUIElementsContainer : public BaseUIElementController {};

} // namespace tarnwick::vyk
