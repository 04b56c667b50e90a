#pragma once

#include "core/Handle.h"

namespace tarnwick::vyk {

struct HeroType;
class WorldMapArea;

/// What the next raid is made from. It outlasts a reload of the raid scene.
class RaidGenerationContext : public core::Owner {
public:
    int Seed = 0;
    const vyk::HeroType* HeroType = nullptr;
    core::Handle<WorldMapArea> RaidWorldMapArea;
};

} // namespace tarnwick::vyk
