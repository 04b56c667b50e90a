#pragma once

#include <memory>
#include <utility>

namespace tarnwick::core {

/// Tells whether an Owner still lives, without keeping it alive. A default watch has nothing to watch and reads dead.
class Watch {
public:
    Watch() = default;

    bool IsAlive() const { return alive && *alive; }
    bool operator==(const Watch&) const = default;

private:
    friend class Owner;
    explicit Watch(std::shared_ptr<const bool> flag) : alive(std::move(flag)) {}

    std::shared_ptr<const bool> alive;
};

/// Something whose end ends its subscriptions, callbacks and handles. Derive from it, or hold one as a member.
/// A copy has a life of its own. Main thread only.
class Owner {
public:
    Owner() = default;
    Owner(const Owner& /*other*/) {}
    Owner& operator=(const Owner& /*other*/) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Owner() { EndLife(); }

    bool IsAlive() const { return !ended; }

    Watch WatchLife() const {
        if (!alive) {
            alive = std::make_shared<bool>(!ended);
        }
        return Watch(alive);
    }

protected:
    /// Ends the life ahead of the memory, for objects that are destroyed now and freed later.
    void EndLife() {
        ended = true;
        if (alive) {
            *alive = false;
        }
    }

private:
    mutable std::shared_ptr<bool> alive;
    bool ended = false;
};

/// Wraps a callback so that it does nothing once its owner is gone. Use it whenever `this` is handed to someone else.
template <class Callback> auto Guard(const Owner* owner, Callback callback) {
    return [life = owner->WatchLife(), callback = std::move(callback)](auto&&... arguments) mutable {
        if (life.IsAlive()) {
            callback(std::forward<decltype(arguments)>(arguments)...);
        }
    };
}

} // namespace tarnwick::core
