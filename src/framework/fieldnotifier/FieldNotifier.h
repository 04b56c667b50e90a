#pragma once

#include "core/Handle.h"
#include "core/Signal.h"

#include <memory>

namespace tarnwick::code {

/// Something that announces when it has become usable.
class IReadyNotifier {
public:
    virtual ~IReadyNotifier() = default;

    /// Raised with the object that became ready.
    core::Signal<core::Handle<core::Owner>> Ready;
};

/// An observable field. It owns its value, unless `Holder` is `core::Handle<T>`, as it is for views.
template <class T, class Holder = std::shared_ptr<T>> class FieldSetNotifier {
public:
    core::Handle<T> Value() const {
        if constexpr (std::is_same_v<Holder, core::Handle<T>>) {
            return field;
        } else {
            return field.get();
        }
    }

    /// Throws while the field is empty.
    T* operator->() const { return &*Value(); }
    explicit operator bool() const { return static_cast<bool>(field); }

    /// Raises Set, or Cleaned for null, even when nothing changed. The old value lives until the listeners are done.
    void SetValue(Holder value) {
        const Holder previous = std::exchange(field, value);
        if (value) {
            Set(Value());
        } else {
            Cleaned();
        }
    }

    core::Signal<core::Handle<T>> Set;
    core::Signal<> Cleaned;

private:
    Holder field;
};

/// An observable field that also relays the Ready of every object that was ever set into it.
template <class T, class Holder = std::shared_ptr<T>>
class FieldReadyNotifier : public FieldSetNotifier<T, Holder>, public IReadyNotifier {
public:
    FieldReadyNotifier() {
        this->Set.Subscribe(&life, [this](const core::Handle<T>& value) {
            value->Ready.Subscribe(&life, [this](const core::Handle<core::Owner>& ready) { Ready(ready); });
        });
    }
    FieldReadyNotifier(const FieldReadyNotifier&) = delete;
    FieldReadyNotifier& operator=(const FieldReadyNotifier&) = delete;

private:
    core::Owner life;
};

} // namespace tarnwick::code
