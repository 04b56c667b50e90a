#pragma once

#include "rules/tower/Tower.h"

namespace tarnwick::vyk {

/// A row of towers, played in order.
class Raid : public code::BaseEntity {
public:
    using BaseEntity::BaseEntity;

    Tower& TowerAt(int towerIndex) const { return ElementAt(Towers, towerIndex); }

    std::vector<core::Handle<Tower>> Towers;
};

} // namespace tarnwick::vyk
