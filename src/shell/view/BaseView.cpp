/*
 * Fetches from the locator what all views share, and tells whether the raid's hero is alive.
 */
#include "shell/view/BaseView.h"

#include "rules/raid/RaidService.h"

namespace tarnwick::vyk {

void BaseView::Init(code::SimpleLocator& locator) {
    Locator = &locator;
    gameContext = locator.Get<GameContext>();
    animationSequencer = code::AnimationSequencer::Instance();
}

bool BaseView::IsHeroAlive() const {
    // The context is tested first, so that without a raid the service is not asked at all.
    return gameContext->RaidContext && Locator->Get<RaidService>()->IsCurrentHeroAlive();
}

void BaseView::OnDestroy() {
    Destroyed();
    Destroyed.Clear();
}

} // namespace tarnwick::vyk
