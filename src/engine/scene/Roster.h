#pragma once

#include <algorithm>
#include <vector>

namespace tarnwick::engine {

/// The running components of one kind, in the order of their enabling. They join in OnEnable and leave in OnDisable;
/// the engine keeps one for each kind: `engine.System<Roster<Camera>>()`.
template <class T> class Roster {
public:
    void Join(T* member) { members.push_back(member); }

    void Leave(T* member) {
        // A dying scene disables its newest members first.
        const auto found = std::find(members.rbegin(), members.rend(), member);
        if (found != members.rend()) {
            members.erase(std::next(found).base());
        }
    }

    /// Copy it before calling anything that may enable or disable a member.
    const std::vector<T*>& Members() const { return members; }

private:
    std::vector<T*> members;
};

} // namespace tarnwick::engine
