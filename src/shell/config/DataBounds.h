#pragma once

namespace tarnwick::vyk {

// Where the raid's views run out of room, and the speed at which the game still plays. The data checks hold the
// authored sizes to these before anything is generated, and the made raids once more; docs/scenes.md lists every bound
// with its reason. What the rules themselves refuse is in rules/generation/TowerShape.h, and what a save holds in
// framework/timedevent/TimedEventFactory.h and rules/item/ItemAmount.h.

/// The progress strip (templates/raid/ui/ProgressPanel.json) is 420 wide and shares it out among medals 97 wide
/// (TowerIcon.json): five already touch, and a sixth covers its neighbours and the whole bar.
constexpr int MOST_TOWERS = 5;
/// The camera climbs a tower of any height, but each floor is built and its figures run every frame: at 150 floors of 5
/// rooms of 3 a raid takes a second to open and 4.5 ms of each frame's update on a desktop, more than a phone has for a
/// frame; at 50, a fifth of a second and under 1 ms.
constexpr int MOST_FLOORS = 50;
/// SectionViewFactory has a section template for each width up to five (templates/app/RaidViewFactories.json), and
/// the progress strip a tower icon for each (TowerIcon.json).
constexpr int MOST_ROOMS_A_FLOOR = 5;
/// ActorSpacing spreads one to three figures over a room's places (templates/raid/parts/RoomFittings.json), and throws
/// for a fourth.
constexpr int MOST_ACTORS_A_ROOM = 3;
/// BadgeLayout shrinks a number badge that its room cannot hold: with seven digits and a sign the badges of a full room
/// are still 18 pixels high on a 360x780 screen (RaidSceneTest), and with eight they shrink below it.
constexpr int LARGEST_HP = 9'999'999;

/// The settings' timeScale, as the played campaign and the real program measured it. At half the speed the first raid
/// opens 0.9 s after the start (0.6 s at full speed) and the whole campaign plays by touches; at a quarter it stalls in
/// the fourth raid of the forest, at a tenth in the opening flyover, and at a millionth the loading never ends. At
/// twice the speed the whole campaign plays; from three times on, its drags on the first beach raid no longer turn the
/// floors that they should, and its moves come to nothing. Above ten the engine holds each frame to fifty fixed steps.
constexpr float LEAST_TIME_SCALE = 0.5F;
constexpr float MOST_TIME_SCALE = 2;

} // namespace tarnwick::vyk
