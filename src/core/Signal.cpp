/*
 * Keeps listeners in a shared list that is copied before a change if anyone else holds it, so a
 * holder's list stays as it was. Every change goes through Edit, which also drops listeners whose
 * owner is gone.
 */
#include "core/Signal.h"

#include <algorithm>

namespace tarnwick::core::detail {

bool ListenerList::HasListeners() const {
    // Dead listeners stay listed until the next edit, so a list that is not empty proves nothing.
    return listeners && std::ranges::any_of(*listeners, [](const Listener& each) { return each.owner.IsAlive(); });
}

void ListenerList::Unsubscribe(const Owner* owner) {
    std::erase_if(Edit(), [life = owner->WatchLife()](const Listener& each) { return each.owner == life; });
}

void ListenerList::Add(const Owner* owner, const Key& method, std::shared_ptr<void> callback) {
    Edit().push_back({owner->WatchLife(), method, std::move(callback)});
}

void ListenerList::RemoveLast(const Owner* owner, const Key& method) {
    auto& list = Edit();
    const auto found = std::find_if(list.rbegin(), list.rend(), [&, life = owner->WatchLife()](const Listener& each) {
        return each.owner == life && each.method == method;
    });
    if (found != list.rend()) {
        // A reverse iterator's base lies one element further on, hence the step: for the last of 3
        // entries this erases index 2.
        list.erase(std::next(found).base());
    }
}

std::vector<ListenerList::Listener>& ListenerList::Edit() {
    if (!listeners) {
        listeners = std::make_shared<std::vector<Listener>>();
    } else if (listeners.use_count() > 1) {
        listeners = std::make_shared<std::vector<Listener>>(*listeners);
    }
    std::erase_if(*listeners, [](const Listener& each) { return !each.owner.IsAlive(); });
    return *listeners;
}

} // namespace tarnwick::core::detail
