/*
 * Derives a tower's top and its point of focus from its floors, and shows the fireplace on
 * request. Both positions need SectionViews to be filled, with the top floor last.
 */
#include "raid/tower/TowerView.h"

#include "raid/tower/SectionView.h"

namespace tarnwick::vyk {

void TowerView::Fields(core::FieldTable& fields) {
    fields.Required("mesh", mesh).Required("ground", ground).Required("fireplace", fireplace);
    fields.Required("heroInitialPosition", heroInitialPosition).Required("lowestPosition", lowestPosition);
    fields.Required("sectionInitialPosition", sectionInitialPosition);
}

void TowerView::Init(code::SimpleLocator& locator, bool showFireplace) {
    BaseView::Init(locator);
    fireplace->SetActive(showFireplace);
}

engine::Vec3 TowerView::HighestPosition() const {
    return SectionViews.at(SectionViews.size() - 1).Cast<SectionView>()->HighestPosition();
}

engine::Vec3 TowerView::FocusPosition() const {
    // A low tower is focused on its top floor, a higher one on the floor at the limit. With no
    // floors the subtraction wraps round and at throws.
    const std::size_t row = std::min(SectionViews.size(), HIGHEST_SECTION_TO_FOCUS_ON) - 1;
    return SectionViews.at(row).Cast<SectionView>()->LowestPosition();
}

} // namespace tarnwick::vyk
