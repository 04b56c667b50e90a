/*
 * Keeps a list of listeners without duplicates and passes each raise on to them, the latest first.
 * The list holds handles that may turn empty, so raise clears those out before it starts. Logging
 * covers the first three parameters only.
 */
#include "framework/trigger/CustomEvent.h"

#include "framework/log/Log.h"
#include "framework/log/TextForm.h"

#include <algorithm>

namespace tarnwick::code {

namespace {

// The type must match exactly, without conversion: an int prints its value, but a long, which is
// not listed, keeps the text of its type.
template <class... Printable> std::string PrintAny(const std::any& value) {
    std::string text = ToString(value.type());
    ((value.type() == typeid(Printable) ? void(text = fmt::format("{}", std::any_cast<Printable>(value))) : void()),
     ...);
    return text;
}

std::string ParameterText(const std::vector<std::any>& parameters, std::size_t index) {
    if (index >= parameters.size() || !parameters[index].has_value()) {
        return {};
    }
    return PrintAny<bool, int, float, double, const char*, std::string>(parameters[index]);
}

} // namespace

void CustomEvent::registerListener(const core::Handle<ICustomEventListener>& listener) {
    if (std::ranges::find(listeners, listener) == listeners.end()) {
        listeners.push_back(listener);
    }
}

void CustomEvent::unregisterListener(const core::Handle<ICustomEventListener>& listener) {
    std::erase(listeners, listener);
}

void CustomEvent::raise(const std::vector<std::any>& parameters) {
    if (logEvents) {
        Log::log("", "{} raised with params: {}, {}, {}", AssetName, ParameterText(parameters, 0),
                 ParameterText(parameters, 1), ParameterText(parameters, 2));
    }
    std::erase(listeners, nullptr);
    // A listener may unregister itself or others.
    for (const auto& listener : std::vector(listeners.rbegin(), listeners.rend())) {
        // The loop runs over a copy, so the live list decides whether an earlier listener has
        // unregistered this one.
        if (listener && std::ranges::find(listeners, listener) != listeners.end()) {
            listener->respond(parameters);
        }
    }
}

} // namespace tarnwick::code
