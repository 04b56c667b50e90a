/*
 * Plays the tutorial raid by copying the gesture on display. Each round waits for a hand, a drag
 * track or the win screen, makes the matching touch and waits for the game to settle.
 * WinRaidTutorial repeats this until no gesture is left, and gives up after a fixed number of
 * them.
 */
#include "support/game/RaidTutorialPlayer.h"

#include "engine/ui/RectTransform.h"

namespace tarnwick::test {

namespace {

constexpr int MOST_TUTORIAL_GESTURES = 60;
constexpr int FRAMES_ALONG_THE_TRACK = 90;

void DragWhileShown(GameDriver& game, const GameDriver::Object& track) {
    using Phase = engine::TouchEvent::Phase;
    // Measured once, before the touch, because the track may vanish during the drag. The finger
    // goes from the right edge to the left in 90 equal steps, so a track 450 pixels wide gives 5
    // pixels a frame.
    const engine::Rect span = engine::RectTransform::Of(*track)->ScreenRect().value();
    engine::Vec2 finger{span.max.x, span.Center().y};
    game.Touch(Phase::DOWN, finger);
    for (int frame = 0; frame < FRAMES_ALONG_THE_TRACK && track->IsActiveInHierarchy(); ++frame) {
        finger.x -= span.Size().x / FRAMES_ALONG_THE_TRACK;
        game.Touch(Phase::MOVE, finger);
    }
    game.RunSeconds(1); // Or a short drag would count as a swipe.
    game.Touch(Phase::UP, finger);
}

} // namespace

bool FollowTheHand(GameDriver& game) {
    game.WaitUntilIdle();
    game.WaitUntil(
        [] { return GameDriver::Find("TapHand") || GameDriver::Find("DragTrack") || GameDriver::Find("WinScreen"); },
        "the tutorial's hand");
    // A hand or a track takes precedence over the win screen, so false means that only the win
    // screen was found.
    if (const auto hand = GameDriver::Find("TapHand")) {
        game.TapAt(hand->Position());
    } else if (const auto track = GameDriver::Find("DragTrack")) {
        DragWhileShown(game, track);
    } else {
        return false;
    }
    game.WaitUntilIdle();
    return true;
}

void WinRaidTutorial(GameDriver& game) {
    for (int gestures = 0; FollowTheHand(game); ++gestures) {
        // The count starts at 0, so 60 gestures are allowed and the 61st throws.
        if (gestures == MOST_TUTORIAL_GESTURES) {
            throw PlayFailure("following the hand does not win the tutorial raid");
        }
    }
}

} // namespace tarnwick::test
