#pragma once

#include "shell/controller/BaseCameraAwareController.h"

namespace tarnwick::vyk {

/// Opens the shop on that layout or, while the shop is locked, tells the player that resources are short.
void ShowShopIfUnlocked(const code::SimpleLocator& locator, ShopLayout shopLayout);

/// Owns a scene's start-up handshake. Once the camera, the hero and the raid or map have published themselves in the
/// input context, it links itself, the UI and the input, in this order, and then initialises the camera.
template <class TPlayerInputContext, class TDataContext>
class BaseSceneController : public BaseCameraAwareController<TPlayerInputContext, TDataContext>,
                            public virtual ISceneController,
                            public virtual IShopAwareController {
public:
    core::Handle<core::Owner> InputContext() const final { return this->inputContext; }
    core::Handle<core::Owner> DataContext() const final { return this->dataContext; }

    void ShowShop(ShopLayout shopLayout = ShopLayout::NONE) override {
        ShowShopIfUnlocked(this->Locator(), shopLayout);
    }

    void OnPlayerInputContextReady(ISceneController& controller) override {
        BaseCameraAwareController<TPlayerInputContext, TDataContext>::OnPlayerInputContextReady(controller);
        UIController().OnPlayerInputContextReady(*this);
        PlayerInputController().OnPlayerInputContextReady(*this);
        this->camera->Init(this->Locator());
    }

protected:
    /// On the first frame. An override calls this, and then starts its set-up.
    virtual void Init() {
        DataContextToWaitFor().Set.Subscribe(this, &BaseSceneController::OnDataContextSet);
        InputContextToWaitFor().Ready.Subscribe(this, &BaseSceneController::OnInputContextReady);
    }

    /// Runs the routine that loads the scene's views and starts it. Until it ends, and its loads have settled, what
    /// fails takes the scene away and ends the game with a message.
    void StartSetUp(core::Task<> setUp) { this->StartRoutine(SetUpAndTell(std::move(setUp))); }

    /// An override of these two may return the scene's own kind.
    virtual IUIController& UIController() const = 0;
    virtual IPlayerInputController& PlayerInputController() const = 0;

    virtual code::FieldSetNotifier<TDataContext>& DataContextToWaitFor() const = 0;
    virtual code::FieldReadyNotifier<TPlayerInputContext>& InputContextToWaitFor() const = 0;

private:
    void OnFirstFrame() final { Init(); }

    static core::Task<> SetUpAndTell(core::Task<> setUp) {
        co_await setUp;
        BaseController::App().OnSceneSetUp();
    }

    void OnDataContextSet(const core::Handle<TDataContext>& context) { this->dataContext = context; }

    void OnInputContextReady(const core::Handle<core::Owner>& context) {
        this->inputContext = context.Cast<TPlayerInputContext>();
        OnPlayerInputContextReady(*this);
    }
};

} // namespace tarnwick::vyk
