#pragma once

#include "core/Owner.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace tarnwick::core {

/// A callback without arguments; may be empty.
using Action = std::function<void()>;

namespace detail {

/// The part of Signal that does not depend on its arguments, compiled once.
class ListenerList {
public:
    /// Whether a raise would call anyone.
    bool HasListeners() const;

    /// Ends every subscription of that owner.
    void Unsubscribe(const Owner* owner);

    /// Ends the owner's latest subscription of that method.
    template <class Method> void Unsubscribe(const Owner* owner, Method method) { RemoveLast(owner, KeyOf(method)); }

    void Clear() { listeners.reset(); }

protected:
    using Key = std::array<std::byte, 2 * sizeof(void*)>;

    struct Listener {
        Watch owner;
        Key method;
        std::shared_ptr<void> callback;
    };

    template <class Method> static Key KeyOf(Method method) {
        static_assert(std::is_member_function_pointer_v<Method> && sizeof(Method) == sizeof(Key));
        Key key;
        std::memcpy(key.data(), &method, sizeof(Key));
        return key;
    }

    void Add(const Owner* owner, const Key& method, std::shared_ptr<void> callback);

    /// Shared with the raises in progress, and so copied before a change while there is one.
    std::shared_ptr<std::vector<Listener>> listeners;

private:
    std::vector<Listener>& Edit();
    void RemoveLast(const Owner* owner, const Key& method);
};

} // namespace detail

/// Every hook, event and action of the game. Listeners are called in order of subscription, over the list as it stood
/// when the raise began; a subscription ends with its owner, and a dead owner is never called.
template <class... Arguments> class Signal : public detail::ListenerList {
public:
    using Callback = std::function<void(Arguments...)>;

    void Subscribe(const Owner* owner, Callback callback) {
        Add(owner, {}, std::make_shared<Callback>(std::move(callback)));
    }

    template <class Self, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Subscribe(Self* self, Method method) {
        Add(self, KeyOf(method),
            std::make_shared<Callback>([self, method](Arguments... arguments) { (self->*method)(arguments...); }));
    }

    /// Raises the signal. A listener may destroy it; an exception ends the raise and reaches the caller.
    void operator()(Arguments... arguments) const {
        const auto snapshot = listeners;
        if (!snapshot) {
            return;
        }
        for (const Listener& listener : *snapshot) {
            if (listener.owner.IsAlive()) {
                (*static_cast<Callback*>(listener.callback.get()))(arguments...);
            }
        }
    }
};

} // namespace tarnwick::core
