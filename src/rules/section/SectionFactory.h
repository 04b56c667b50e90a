/*
 * Makes sections, also from predefined data, and names the factory that pairs them with their
 * models.
 */
#pragma once

#include "framework/model/BaseModelFactory.h"
#include "rules/section/SectionModel.h"

namespace tarnwick::vyk {

struct PredefinedSectionData;

/// Creates and owns the sections in play.
class SectionFactory : public code::BaseEntityFactory<Section> {
public:
    using BaseEntityFactory::BaseEntityFactory;
    using BaseEntityFactory::ToEntity;

    // The section keeps a handle to the tower, and its rooms are made along with it.
    core::Handle<Section> ToEntity(const PredefinedSectionData& data, int row, Tower& tower);
};

using SectionModelFactory = code::BaseModelFactory<SectionModel, SectionFactory>;

} // namespace tarnwick::vyk
