#include "framework/trigger/CustomTriggerSO.h"

#include "framework/log/Log.h"

#include <algorithm>

namespace tarnwick::code {

void CustomTriggerSO::Trigger() {
    triggered = true;
    Log::log(LogPrefix::TRIGGER, "Trigger {} invoking {} listeners", AssetName, listeners.size());
    try {
        for (std::size_t index = listeners.size(); index-- > 0;) {
            const Listener listener = listeners.at(index);
            if (listener.target) {
                (listener.target.Get()->*listener.method)();
            } else {
                listeners.erase(listeners.begin() + static_cast<std::ptrdiff_t>(index));
            }
        }
    } catch (const std::exception& error) {
        Log::Warning("Trigger {} throws an exception : {}", AssetName, error.what());
    }
}

void CustomTriggerSO::Reset() {
    Log::log(LogPrefix::TRIGGER, "Trigger {} resets and unregisters all listeners", AssetName);
    triggered = false;
    listeners.clear();
}

void CustomTriggerSO::Register(const Listener& listener) {
    Log::log(LogPrefix::TRIGGER, "Trigger {} registering a new listener", AssetName);
    if (std::ranges::find(listeners, listener) == listeners.end()) {
        listeners.push_back(listener);
    }
}

} // namespace tarnwick::code
