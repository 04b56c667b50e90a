#pragma once

#include "engine/scene/Component.h"

namespace tarnwick::vyk {

/// Spreads a room's actors over its places, so that one or two do not huddle at one end.
class ActorSpacing : public engine::Component {
public:
    void Fields(core::FieldTable& fields) override { fields("sharesByCount", sharesByCount); }

    /// The share of the way from the room's first place to its last, which may reach beyond either. Throws for more
    /// actors than a room holds.
    float ShareOf(std::size_t index, std::size_t count) const { return sharesByCount.at(count - 1).at(index); }

private:
    std::vector<std::vector<float>> sharesByCount;
};

} // namespace tarnwick::vyk
