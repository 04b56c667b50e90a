#include "raid/tower/TowerGround.h"

namespace tarnwick::vyk {

void TowerGround::Fields(core::FieldTable& fields) {
    fields.Required("islet", islet).Required("shore", shore).Required("footing", footing);
    fields("cliffs", cliffs)("measuresByWidth", measuresByWidth);
}

void TowerGround::Fit(int width, int towerIndex) {
    footing->Show(width);
    const Measures& measures = measuresByWidth.at(static_cast<std::size_t>(width - 1));
    framedWidth = measures.framedWidth;
    islet->SetLocalScale({measures.isletScale, 1, measures.isletScale});

    // Each tower stands one unit higher than the last, on one more layer of cliff.
    shore->SetLocalPosition(shore->LocalPosition() - engine::UP * static_cast<float>(towerIndex));
    for (int layer = 0; layer < std::ssize(cliffs); ++layer) {
        ElementAt(cliffs, layer).SetActive(layer < towerIndex);
    }
}

} // namespace tarnwick::vyk
