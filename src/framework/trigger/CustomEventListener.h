#pragma once

#include "engine/scene/CallList.h"
#include "engine/scene/Component.h"
#include "framework/trigger/CustomEvent.h"

namespace tarnwick::code {

/// Follows a CustomEvent while it is enabled, and answers each raise with the calls that the scene binds.
class CustomEventListener : public engine::Component, public ICustomEventListener {
public:
    void Fields(core::FieldTable& fields) override {
        fields.Required("eventToListen", eventToListen)("response", response);
    }

    void respond(const std::vector<std::any>& parameters) override {
        auto three = parameters.size() <= 3 ? parameters : std::vector<std::any>();
        three.resize(3);
        response();
        Responded(three[0], three[1], three[2]);
    }

    /// For code that wants the parameters, which bound calls do not get. More than three count as none.
    core::Signal<const std::any&, const std::any&, const std::any&> Responded;

protected:
    void OnEnable() override { core::Require(eventToListen).registerListener(this); }
    void OnDisable() override { core::Require(eventToListen).unregisterListener(this); }

private:
    CustomEvent* eventToListen = nullptr;
    engine::CallList response;
};

} // namespace tarnwick::code
