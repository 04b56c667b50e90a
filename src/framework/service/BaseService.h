#pragma once

#include "framework/locator/SimpleLocator.h"

namespace tarnwick::code {

/// A service, which looks the others up in its locator at the moment it needs them and never in its constructor.
class BaseService : public core::Owner {
public:
    BaseService(const BaseService&) = delete;
    BaseService& operator=(const BaseService&) = delete;

    core::Handle<SimpleLocator> Locator;

protected:
    explicit BaseService(SimpleLocator& locator) : Locator(&locator) {}
};

} // namespace tarnwick::code
