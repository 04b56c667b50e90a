#pragma once

#include "core/DataAsset.h"
#include "core/Handle.h"

#include <any>
#include <vector>

namespace tarnwick::code {

/// Hears a CustomEvent.
class ICustomEventListener {
public:
    virtual ~ICustomEventListener() = default;

    virtual void respond(const std::vector<std::any>& parameters) = 0;
};

/// A named event in the editor data that carries untyped parameters.
class CustomEvent : public core::DataAsset {
public:
    void registerListener(const core::Handle<ICustomEventListener>& listener);
    void unregisterListener(const core::Handle<ICustomEventListener>& listener);

    /// Calls the listeners, the latest first.
    void raise(const std::vector<std::any>& parameters);

    /// Logs every raise of every event; for debugging.
    static inline bool logEvents = false;

private:
    std::vector<core::Handle<ICustomEventListener>> listeners;
};

} // namespace tarnwick::code
