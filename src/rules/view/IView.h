#pragma once

#include "core/Handle.h"
#include "core/Signal.h"
#include "framework/locator/SimpleLocator.h"

namespace tarnwick::vyk {

/// Something that a scene shows. Views are held by handle, and every view interface derives from this one virtually,
/// so that one base class can implement it for all.
class IView {
public:
    virtual ~IView() = default;

    virtual void Init(code::SimpleLocator& locator) = 0;

    /// Raised once, as the view is destroyed.
    core::Signal<> Destroyed;
};

} // namespace tarnwick::vyk
