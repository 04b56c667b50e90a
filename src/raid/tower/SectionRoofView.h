#pragma once

#include "engine/scene/Component.h"
#include "rules/view/RaidViews.h"

namespace tarnwick::vyk {

/// The roof on a tower's top floor. Its object also has a ParentConstraint and WidthVariants.
class SectionRoofView : public engine::Component, public ITowerLevelView {
public:
    void Fields(core::FieldTable& fields) override { fields("height", height); }
    float Height() const override { return height; }

private:
    float height = 0;
};

} // namespace tarnwick::vyk
