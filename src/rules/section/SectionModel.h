#pragma once

#include "core/Signal.h"
#include "framework/model/BaseModel.h"
#include "rules/section/Section.h"

namespace tarnwick::vyk {

/// A section's progress, and what the rules tell the presentation about it.
class SectionModel : public code::BaseModel<Section> {
public:
    using BaseModel::BaseModel;

    bool IsCompleted = false;
    bool IsCollapsed = false;
    bool IsCollapsable = false;

    /// The direction (above 0 is to the right), and whether the camera turns too.
    core::Signal<int, bool> Turn;
    core::Signal<> Collapse;
    /// A section below this one has collapsed.
    core::Signal<> MoveDown;
    /// A tower reset puts the section back; raised with whether it was collapsed.
    core::Signal<bool> ReturnToOrigin;
    core::Signal<> HeroEnters;
    core::Signal<> HeroLeaves;
};

} // namespace tarnwick::vyk
