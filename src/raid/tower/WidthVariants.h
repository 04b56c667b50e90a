#pragma once

#include "engine/scene/SceneObject.h"
#include "rules/raid/ElementAt.h"

namespace tarnwick::vyk {

/// A part that is modelled once for each width of tower, of which one is shown.
class WidthVariants : public engine::Component {
public:
    void Fields(core::FieldTable& fields) override { fields("variants", variants); }

    /// Switches the variant for that many rooms on; throws when there is none.
    void Show(int width) const { ElementAt(variants, width - 1).SetActive(true); }

private:
    /// From one room upwards, all inactive.
    std::vector<core::Handle<engine::SceneObject>> variants;
};

} // namespace tarnwick::vyk
