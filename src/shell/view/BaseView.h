#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/animation/AnimationSequencer.h"
#include "framework/locator/SimpleLocator.h"
#include "rules/context/GameContext.h"
#include "rules/view/IView.h"

namespace tarnwick::vyk {

/// The base of every view. A view's own Init calls this one first, and an override of OnDestroy likewise.
class BaseView : public engine::Component, public virtual IView {
public:
    void Init(code::SimpleLocator& locator) override;

    /// False once the raid is quit, which may be while its animations still play.
    bool IsHeroAlive() const;

    core::Handle<code::SimpleLocator> Locator;

protected:
    void OnDestroy() override;

    core::Handle<GameContext> gameContext;
    core::Handle<code::AnimationSequencer> animationSequencer;
};

} // namespace tarnwick::vyk
