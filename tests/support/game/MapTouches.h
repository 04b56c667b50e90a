#pragma once

#include "support/game/GameDriver.h"

namespace tarnwick::vyk {
class WorldMapArea;
} // namespace tarnwick::vyk

namespace tarnwick::test {

// Plays the world map by touches. An area goes by its name in the map's template: "Beach", "Reef". Each routine needs
// a map that no screen covers, and leaves open whatever reward, story, ad or shop it brings up.

/// The area's state in the rules; also while another scene is on top.
vyk::WorldMapArea& MapArea(std::string_view name);

/// Drags the map until that point of the world is near the middle of the screen.
void DragMapTo(GameDriver& game, engine::Vec3 point);
/// Does nothing while the window is closed.
void CloseAreaWindow(GameDriver& game);
/// Taps the area, and waits for the hero's walk and the info window.
void SelectArea(GameDriver& game, std::string_view name);

/// These select the area, press the window's button, and wait for the animations.
void ExploreArea(GameDriver& game, std::string_view name);
void ConquerArea(GameDriver& game, std::string_view name);
void UpgradeArea(GameDriver& game, std::string_view name);

void FarmArea(GameDriver& game, std::string_view name);
/// Presses the button that doubles the harvest for an ad, and does not wait for the ad.
void ExtraFarmArea(GameDriver& game, std::string_view name);

/// By the name of the hero type's asset: "Warrior".
void ChooseHero(GameDriver& game, std::string_view name);
/// Presses the start-raid button, and waits for nothing.
void PressStartRaid(GameDriver& game);
/// Starts a raid where the hero stands, and waits until its scene has replaced the map.
void StartRaidFromMap(GameDriver& game);

/// Does what the map's tutorial asks for next, from wherever it stands. False once that was to start the raid.
bool PlayMapTutorialStep(GameDriver& game);
/// Ends in the first raid on the beach, while its scene is still starting.
void PlayMapTutorial(GameDriver& game);

} // namespace tarnwick::test
