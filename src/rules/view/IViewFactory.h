#pragma once

#include "core/Handle.h"
#include "core/Task.h"

namespace tarnwick::vyk {

/// Builds the view of a model.
template <class View, class Model> class IViewFactory {
public:
    using ViewType = View;
    using ModelType = Model;

    virtual ~IViewFactory() = default;

    virtual core::Task<core::Handle<View>> LoadView(core::Handle<Model> model) = 0;
};

} // namespace tarnwick::vyk
