#pragma once

#include "core/DataAsset.h"
#include "core/Handle.h"

#include <vector>

namespace tarnwick::code {

/// A named signal in the editor data, through which objects that never refer to each other can meet.
class CustomTriggerSO : public core::DataAsset {
public:
    /// Does nothing when that method of that object is already registered. A listener ends with its object.
    template <class Self> void RegisterListener(Self* self, void (Self::*method)()) {
        Register({self, static_cast<Method>(method)});
    }

    template <class Self> void UnregisterListener(Self* self, void (Self::*method)()) {
        std::erase(listeners, Listener{self, static_cast<Method>(method)});
    }

    void UnregisterAllListeners() { listeners.clear(); }

    /// Calls the listeners registered when it begins, the latest first, even those that a listener unregisters. An
    /// exception ends the firing and is logged as a warning.
    void Trigger();

    /// Forgets the firing and the listeners.
    void Reset();
    bool IsTriggered() const { return triggered; }

private:
    using Method = void (core::Owner::*)();

    struct Listener {
        bool operator==(const Listener&) const = default;

        core::Handle<core::Owner> target;
        Method method;
    };

    void Register(const Listener& listener);

    std::vector<Listener> listeners;
    bool triggered = false;
};

} // namespace tarnwick::code
