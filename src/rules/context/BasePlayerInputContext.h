#pragma once

#include "framework/fieldnotifier/FieldNotifier.h"

namespace tarnwick::vyk {

/// The place in an input context where a view, which its scene owns, publishes itself.
template <class View> using ViewNotifier = code::FieldSetNotifier<View, core::Handle<View>>;

/// Where a scene's views meet its controllers: it raises Ready whenever a view is published and none is missing.
template <class TCamera> class BasePlayerInputContext : public core::Owner, public code::IReadyNotifier {
public:
    using CameraType = TCamera;

    code::FieldReadyNotifier<TCamera, core::Handle<TCamera>> Camera;

protected:
    BasePlayerInputContext() { WaitFor(Camera); }

    /// Adds a view, whose notifier is a member of this context, to those that readiness needs.
    template <class View> void WaitFor(ViewNotifier<View>& view) {
        isPresent.emplace_back([&view] { return static_cast<bool>(view); });
        view.Set.Subscribe(this, [this](const core::Handle<View>& /*published*/) { CheckIfContextReady(); });
    }

private:
    void CheckIfContextReady() {
        if (std::all_of(isPresent.begin(), isPresent.end(), [](const auto& test) { return test(); })) {
            Ready(this);
        }
    }

    std::vector<std::function<bool()>> isPresent;
};

} // namespace tarnwick::vyk
