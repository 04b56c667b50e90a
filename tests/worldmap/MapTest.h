#pragma once

#include "rules/worldmap/WorldMapAreaService.h"
#include "support/game/GameTest.h"
#include "support/game/MapTouches.h"

namespace tarnwick::test {

/// Plays the world map by touches.
class MapTest : public GameTest {
protected:
    using State = vyk::WorldMapAreaState;

    /// Starts past the tutorials and the opening story, on the harbour, with the shop open.
    void OpenMap(const std::map<std::string, State>& states = {}) {
        PassTutorials();
        Give("OpeningStoryShown");
        Give("ShopUnlocked");
        EditSave([&] {
            for (const auto& [name, state] : states) {
                MapArea(name).State = state;
            }
        });
        Start();
    }

    void TapAndSettle(std::string_view path) {
        Tap(path);
        WaitUntilIdle();
    }

    /// Only what the game has saved by itself comes back.
    void KillAndStart() {
        Kill();
        Start();
    }

    static bool Shows(std::string_view area, std::string_view part) {
        return static_cast<bool>(Find("Map/" + std::string(area) + "/" + std::string(part)));
    }
};

} // namespace tarnwick::test
