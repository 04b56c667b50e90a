/*
 * Builds a tower from the bottom up, waiting for each floor before placing the next, and lists the
 * finished floor views in the order of the model's sections.
 */
#include "raid/adapter/TowerAdapter.h"

#include "raid/tower/TowerView.h"
#include "rules/section/SectionService.h"

namespace tarnwick::vyk {

core::Task<> TowerAdapter::InitView() {
    const auto view = View.Cast<TowerView>();
    const auto tower = Model->Entity;
    // The flag is false for tower 0 whatever its HP. Tower 2 gives true with a `GeneratedHeroHP`
    // of 0, and false with 15.
    view->Init(*Locator, tower->TowerIndex != 0 && tower->GeneratedHeroHP == 0);
    view->Ground().Fit(tower->Width, tower->TowerIndex);
    ViewObject().Name += fmt::format("T{}", tower->Id);

    engine::Vec3 sectionPosition = view->SectionInitialPosition();
    for (const auto& section : tower->Sections) {
        SectionAdapter& adapter =
            sectionAdapters.emplace_back(Locator->Get<SectionService>()->ModelOf(*section), *Locator);
        auto build = adapter.Init(view->SectionsRoot(), sectionPosition);
        co_await build;
        view->SectionViews.push_back(adapter.View);
        // The height is read after the floor is built. From y = 0, floors 3 and 2 high put the
        // next ones at 3 and 5.
        sectionPosition.y += adapter.ViewHeight();
    }
}

void TowerAdapter::BindEvents() {
    Bind(View->Show, View, &ITowerView::OnShow);
    Bind(View->Hide, View, &ITowerView::OnHide);
}

} // namespace tarnwick::vyk
