/*
 * A fixture that starts the game on a scene with one canvas, filled from JSON that the test
 * supplies, and itself acts as the scene controller for the root UI element. StartStage must run
 * before Root is used, whereas GlobalUI needs only a started game.
 */
#pragma once

#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "framework/math/GameMath.h"
#include "rules/context/GameContext.h"
#include "rules/context/ShopContext.h"
#include "shell/config/ItemAssets.h"
#include "shell/ui/element/BaseUIElementController.h"
#include "shell/ui/i18n/Translate.h"
#include "support/game/GameTest.h"

namespace tarnwick::test {

/// The real shared screens, in front of a bare scene whose UI elements the test chooses.
class ScreensTest : public GameTest, public core::Owner, public vyk::ISceneController {
protected:
    /// `elements` is a JSON list of the objects on the scene's canvas.
    void StartStage(const std::string& elements = "[]") {
        // The elements are pasted in as text, so they must form a valid JSON list.
        device.extraAssets["scenes/Stage.json"] = R"({"children": [{"name": "UI", "components": {"Canvas": {},
            "BaseUIElementController": {"innerUIElements": {"autoFindItems": true}}}, "children": )" +
                                                  elements + "}]}";
        StartWithoutScene();
        // A fixed seed makes random choices repeat from run to run.
        code::GameMath::InitRandom(0);
        LoadStage();
    }

    // The root element exists only once the scene has loaded, so it is told of the input context
    // after the wait. The curtain is lifted last, and idling lets that finish before a test taps.
    void LoadStage() {
        App().LoadScene("Stage");
        WaitForScene("Stage");
        Root().OnPlayerInputContextReady(*this);
        GlobalUI().ToggleGameLoading(false, {});
        WaitUntilIdle();
    }

    static vyk::BaseUIElementController& Root() {
        return *Find("Stage/UI")->GetComponent<vyk::BaseUIElementController>();
    }
    static vyk::GlobalUIContext& GlobalUI() { return Service<vyk::GameContext>().GlobalUIContext; }

    void OpenShop(vyk::ShopLayout layout) {
        Service<vyk::GameContext>().ShopContext->ShowShopLayout(layout);
        WaitUntilIdle();
    }

    void ScrollShopToEnd() {
        const auto list = Find("Shop/List")->GetComponent<engine::ScrollList>();
        list->ScrollTo(list->MaxOffset());
        RunFrames();
    }

    void TapAndWait(std::string_view path) {
        Tap(path);
        WaitUntilIdle();
    }

    // The result serves as a touch point; the path must match an object, since it is dereferenced
    // unchecked.
    static engine::Vec2 PointOf(std::string_view path) { return Find(path)->Position(); }

private:
    // Elements that ask this stage for a context get null.
    core::Handle<core::Owner> InputContext() const override { return nullptr; }
    core::Handle<core::Owner> DataContext() const override { return nullptr; }
};

} // namespace tarnwick::test
