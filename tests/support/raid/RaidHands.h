#pragma once

#include "rules/context/RaidDataContext.h"
#include "rules/tower/Tower.h"
#include "support/game/GameDriver.h"
#include "support/solver/RaidSolver.h"

namespace tarnwick::test {

/// Plays the raid scene of a driven game by touches. Each move waits until the game takes input, and returns as soon
/// as the finger is lifted.
class RaidHands {
public:
    explicit RaidHands(GameDriver& driver) : game(driver) {}

    /// Loads that raid of an area type ("BeachArea") without going through the map, and runs no frame.
    void Load(std::string_view areaType, int seed);
    /// Starts a game that is past its tutorials, loads the raid, and waits until it can be played.
    void Open(std::string_view areaType, int seed);

    /// Taps that floor of the active tower, after dragging it into view.
    void Drop(int row);
    /// Swipes the hero's floor round by one room: 1 to the right, -1 to the left.
    void Turn(int direction);
    /// Drags the camera round the tower by about that many degrees.
    void Circle(float degrees);
    /// Holds a finger and moves it that way, a little each frame, until the condition holds or two seconds are over.
    void DragUntil(engine::Vec2 direction, const GameDriver::Condition& isDone);
    /// Makes the player's next move; false when there is none, or the raid is won or lost.
    bool Move(const RaidPlayer& player = FollowThePath);
    /// Moves until the raid is won, lost or stuck, and waits for the animations. True when it is won.
    bool Play(const RaidPlayer& player = FollowThePath);

    static vyk::RaidDataContext& Raid();
    /// The object of the hero's figure, whether it shows or not.
    static engine::SceneObject& Hero();
    static const vyk::Tower& ActiveTower();
    /// The object that shows that floor of the active tower.
    static engine::SceneObject& FloorView(int row);
    /// The object that shows the room that the rules have in the hero's column of that floor.
    static engine::SceneObject& RoomViewInColumn(int row);

private:
    void WaitForInput();

    GameDriver& game;
};

} // namespace tarnwick::test
