#pragma once

#include "rules/section/Section.h"

namespace tarnwick::vyk {

class ITowerGenerationStrategy;

/// A column of sections, all of one width.
class Tower : public code::BaseEntity {
public:
    using BaseEntity::BaseEntity;

    Section& SectionAt(int row) const { return ElementAt(Sections, row); }

    /// A line for each section, the top one first.
    std::string ToString() const;

    int TowerIndex = 0;
    /// The HP that the hero is given on entering; 0 lets him keep his own.
    int GeneratedHeroHP = 0;
    /// The HP with which he did enter, which a tower reset restores.
    int EnteringHeroHP = 0;
    int Height = 0;
    int Width = 0;
    /// By row.
    std::vector<core::Handle<Section>> Sections;
    /// The order of rooms that the tower was made for.
    std::vector<core::Handle<Room>> TowerPath;
    const ITowerGenerationStrategy* Strategy = nullptr;
};

} // namespace tarnwick::vyk
