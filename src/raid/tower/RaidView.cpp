/*
 * Lays out the row of towers and readies the scene for the player's input context. Init subscribes
 * to the context's Set and Ready. On Set the view enters itself as the context's raid and waits
 * for the camera before it hides the idle towers; on Ready it passes the background colour to the
 * camera and the hero.
 */
#include "raid/tower/RaidView.h"

#include "framework/math/GameMath.h"
#include "raid/camera/RaidCameraView.h"
#include "raid/figure/HeroView.h"
#include "rules/context/RaidDataContext.h"
#include "rules/raid/ElementAt.h"

namespace tarnwick::vyk {

void RaidView::Fields(core::FieldTable& fields) {
    fields.Required("towerInitialPosition", towerInitialPosition).Required("raidBackground", raidBackground);
    fields("towersPeriod", towersPeriod)("raidBackgroundColor", raidBackgroundColor);
}

void RaidView::Init(code::SimpleLocator& locator, int towersCount) {
    BaseView::Init(locator);
    gameContext->RaidUserInputContext.Set.Subscribe(this, &RaidView::OnContextSet);
    gameContext->RaidUserInputContext.Ready.Subscribe(this, &RaidView::OnContextReady);

    engine::Vec3 middle = raidBackground->Position();
    // Half the distance from the first tower to the last: three towers 10 apart give 10. Height
    // and depth stay as they were.
    middle.x = towersPeriod * static_cast<float>(towersCount - 1) / 2;
    raidBackground->SetPosition(middle);
}

void RaidView::OnHeroMoveToTower(int towerIndex) {
    currentTower = &ElementAt(TowerViews, towerIndex);
}

engine::Vec3 RaidView::GetTowerPosition(int towerIndex) const {
    const auto index = static_cast<float>(towerIndex);
    const auto depth = static_cast<float>(code::GameMath::RandomRange(-1, 1));
    // The index also serves as the height, so with a period of 10 tower 2 stands 20 along and 2
    // up. As the depth is drawn anew, a second call for the same tower may give another place.
    return towerInitialPosition->Position() + engine::Vec3(towersPeriod * index, index, depth);
}

void RaidView::OnContextSet(const core::Handle<RaidPlayerInputContext>& context) {
    context->Camera.Ready.Subscribe(this,
                                    [this](const core::Handle<core::Owner>& /*camera*/) { HideInactiveTowers(); });
    context->Raid.SetValue(this);
}

void RaidView::OnContextReady(const core::Handle<core::Owner>& context) {
    const auto views = context.Cast<RaidPlayerInputContext>();
    // Camera and hero are read without a test, so both must be in the context by the time it is
    // ready.
    views->Camera.Value().Cast<RaidCameraView>()->SetBackgroundColor(raidBackgroundColor);
    views->Hero.Value().Cast<HeroView>()->SetBackgroundColor(raidBackgroundColor);
}

void RaidView::HideInactiveTowers() {
    for (int index = 0; index < std::ssize(TowerViews); ++index) {
        if (index != gameContext->RaidContext->ActiveTower) {
            ElementAt(TowerViews, index).Hide();
        }
    }
}

} // namespace tarnwick::vyk
