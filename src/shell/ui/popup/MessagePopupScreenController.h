#pragma once

#include "engine/assets/AssetReferences.h"
#include "rules/context/GlobalUIContext.h"
#include "shell/ui/element/OverlayScreens.h"

#include <queue>

namespace tarnwick::engine {
class Image;
class Text;
} // namespace tarnwick::engine

namespace tarnwick::vyk {

/// Shows the messages of the global UI context one at a time, oldest first.
class MessagePopupScreenController : public BaseUIScreenWithBgOverlayController {
public:
    void Fields(core::FieldTable& fields) override;

    /// The texts are shown as they stand. `onCloseAction`, which may be empty, runs when this message is closed.
    void Show(const std::string& titleText, const std::string& text, MessagePopupType type, core::Action onCloseAction);

    /// Is ignored until the message has fully appeared, so that a double tap closes only one.
    void Close() override;

protected:
    void OnCreate() override;

private:
    struct MessageItem {
        std::string title;
        std::string text;
        MessagePopupType type = MessagePopupType::INFO;
        core::Action onCloseAction;
    };

    void ShowNextMessage();
    void Render(const MessageItem& message);
    bool HasAppeared() const;

    core::Handle<engine::Text> title;
    core::Handle<engine::Text> description;
    core::Handle<engine::Image> popupIcon;
    const engine::Sprite* infoIcon = nullptr;
    const engine::Sprite* errorIcon = nullptr;

    std::queue<MessageItem> messageQueue;
    core::Action currentOnCloseAction;
    bool isShowing = false;

    /// Whether the popup holds the current message, and not one that has been closed.
    bool isRendered = false;
};

} // namespace tarnwick::vyk
