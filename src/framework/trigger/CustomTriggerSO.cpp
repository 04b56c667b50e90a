#include "framework/trigger/CustomTriggerSO.h"

#include "framework/log/Log.h"

#include <algorithm>

namespace tarnwick::code {

void CustomTriggerSO::Trigger() {
    triggered = true;
    Log::log(LogPrefix::TRIGGER, "Trigger {} invoking {} listeners", AssetName, listeners.size());
    // A listener may register or unregister listeners, as a tutorial step does when it starts or completes: the firing
    // goes over the list as it stood when it began, and skips only those whose object has gone.
    const std::vector<Listener> firing = listeners;
    try {
        for (auto listener = firing.rbegin(); listener != firing.rend(); ++listener) {
            if (listener->target) {
                (listener->target.Get()->*listener->method)();
            }
        }
    } catch (const std::exception& error) {
        Log::Warning("Trigger {} throws an exception : {}", AssetName, error.what());
    }
    std::erase_if(listeners, [](const Listener& listener) { return !listener.target; });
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
