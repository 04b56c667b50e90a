#include "support/game/RaidTutorialPlayer.h"

#include "engine/ui/RectTransform.h"

namespace tarnwick::test {

namespace {

constexpr int MOST_TUTORIAL_GESTURES = 60;

} // namespace

bool FollowTheHand(GameDriver& game) {
    game.WaitUntilIdle();
    game.WaitUntil(
        [] { return GameDriver::Find("TapHand") || GameDriver::Find("DragTrack") || GameDriver::Find("WinScreen"); },
        "the tutorial's hand");
    if (const auto hand = GameDriver::Find("TapHand")) {
        game.TapAt(hand->Position());
    } else if (const auto track = GameDriver::Find("DragTrack")) {
        const engine::Rect span = engine::RectTransform::Of(*track)->ScreenRect().value();
        game.Drag({span.max.x, span.Center().y}, {span.min.x, span.Center().y});
    } else {
        return false;
    }
    game.WaitUntilIdle();
    return true;
}

void WinRaidTutorial(GameDriver& game) {
    for (int gestures = 0; FollowTheHand(game); ++gestures) {
        if (gestures == MOST_TUTORIAL_GESTURES) {
            throw PlayFailure("following the hand does not win the tutorial raid");
        }
    }
}

} // namespace tarnwick::test
