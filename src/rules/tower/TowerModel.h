#pragma once

#include "core/Signal.h"
#include "framework/model/BaseModel.h"
#include "rules/tower/Tower.h"

namespace tarnwick::vyk {

/// A tower's progress, and what the rules tell the presentation about it.
class TowerModel : public code::BaseModel<Tower> {
public:
    using BaseModel::BaseModel;

    bool IsCompleted = false;

    core::Signal<> Completed;
};

} // namespace tarnwick::vyk
