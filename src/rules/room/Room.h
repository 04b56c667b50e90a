#pragma once

#include "core/Handle.h"
#include "rules/actor/Actor.h"

#include <string>
#include <vector>

namespace tarnwick::vyk {

class Section;

/// One cell of a section.
class Room : public code::BaseEntity {
public:
    explicit Room(code::EntityId id, int row = 0, int column = 0) : BaseEntity(id), Row(row), Column(column) {}

    std::string ToString() const;

    core::Handle<vyk::Section> Section;
    /// 0 is the bottom.
    int Row;
    /// Its index in the section's ring, which changes as the section turns.
    int Column;
    /// Only generated towers number their rooms.
    int IndexInTowerPath = 0;
    /// In fight order.
    std::vector<core::Handle<Actor>> Actors;
};

} // namespace tarnwick::vyk
