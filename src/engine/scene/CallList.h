#pragma once

#include "core/Fields.h"
#include "core/Signal.h"

namespace tarnwick::engine {

/// Collects the operation that a CallList asks a component for:
///
///     void Calls(CallTable& calls) override { calls("PlayAttackSound", this, &Sounds::PlayAttackSound); }
class CallTable {
public:
    explicit CallTable(std::string_view wantedName) : wanted(wantedName) {}

    template <class Self, class Method> CallTable& operator()(std::string_view name, Self* self, Method method) {
        if (name == wanted) {
            found = core::Guard(self, [self, method] { (self->*method)(); });
        }
        return *this;
    }

    const core::Action& Found() const { return found; }

private:
    std::string_view wanted;
    core::Action found;
};

/// Calls that a scene or template binds: a JSON list of "Operation", for a component of the same object, or of
/// "Object:Operation". An operation that nobody offers fails the load.
struct CallList {
    void operator()() const {
        for (const auto& call : calls) {
            call();
        }
    }

    std::vector<core::Action> calls;
};

} // namespace tarnwick::engine

template <> struct tarnwick::core::Codec<tarnwick::engine::CallList> {
    static void Read(const JsonReader& reader, engine::CallList& list);
};
