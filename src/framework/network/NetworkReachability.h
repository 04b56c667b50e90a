#pragma once

#include "engine/Engine.h"

namespace tarnwick::code {

/// Tells whether it is worth trying the network.
class INetworkReachabilityProvider {
public:
    virtual ~INetworkReachabilityProvider() = default;

    virtual bool IsNetworkReachable() const = 0;
};

/// Asks the device whether it has any route.
class SimpleNetworkReachabilityProvider : public INetworkReachabilityProvider {
public:
    bool IsNetworkReachable() const override {
        return engine::Engine::Current().GetDevice().GetReachability() != engine::Reachability::NONE;
    }
};

} // namespace tarnwick::code
