#pragma once

#include "core/Signal.h"
#include "core/Task.h"
#include "framework/locator/SimpleLocator.h"
#include "rules/view/IViewFactory.h"
#include "shell/view/ObjectOf.h"

namespace tarnwick::vyk {

/// Gives a model its view, and connects the model's hooks to the view and the view's actions to the rules. Its parent
/// adapter, or the scene's controller, owns it.
template <class ViewType, class ModelType> class BaseAdapter : public core::Owner {
public:
    BaseAdapter(const BaseAdapter&) = delete;
    BaseAdapter& operator=(const BaseAdapter&) = delete;

    /// Loads, places, initialises and binds the view; the first error ends it. The adapter must outlive the task.
    core::Task<> Init(core::Handle<engine::SceneObject> parent, engine::Vec3 position) {
        if (viewFactory) {
            auto load = viewFactory->LoadView(Model);
            View = co_await load;
        }
        View->Destroyed.Subscribe(this, &BaseAdapter::UnbindEvents);
        InitViewTransform(*parent, position);
        auto initView = InitView();
        co_await initView;
        BindEvents();
    }

    core::Handle<ViewType> View;
    const core::Handle<ModelType> Model;
    const core::Handle<code::SimpleLocator> Locator;

protected:
    /// The view will come from the locator's factory for this kind of model.
    BaseAdapter(core::Handle<ModelType> model, code::SimpleLocator& locator)
        : Model(std::move(model)), Locator(&locator), viewFactory(locator.Get<IViewFactory<ViewType, ModelType>>()) {}

    /// For a view that is already there, as a part of another.
    BaseAdapter(core::Handle<ViewType> view, core::Handle<ModelType> model, code::SimpleLocator& locator)
        : View(std::move(view)), Model(std::move(model)), Locator(&locator) {}

    virtual void InitViewTransform(engine::SceneObject& parent, engine::Vec3 position) {
        engine::SceneObject& object = ViewObject();
        object.SetParent(parent);
        object.SetLocalPosition(position);
        object.SetLocalRotation(engine::NO_ROTATION);
    }

    /// Initialises the view from the model, and makes the child adapters.
    virtual core::Task<> InitView() = 0;
    /// Subscribes, through Bind, to the model's hooks and the view's actions.
    virtual void BindEvents() = 0;
    /// Ends everything that was bound. It runs when the view is destroyed.
    virtual void UnbindEvents() { bindings = std::make_unique<core::Owner>(); }

    template <class Callback, class... Arguments> void Bind(core::Signal<Arguments...>& signal, Callback callback) {
        signal.Subscribe(bindings.get(), std::move(callback));
    }

    /// To a method of this adapter, given as `this`, or of its view, given as `View`.
    template <class Target, class Method, class... Arguments>
    void Bind(core::Signal<Arguments...>& signal, Target target, Method method) {
        Bind(signal, [target, method](Arguments... arguments) { ((*target).*method)(arguments...); });
    }

    engine::SceneObject& ViewObject() const { return ObjectOf(View); }

private:
    core::Handle<IViewFactory<ViewType, ModelType>> viewFactory;
    std::unique_ptr<core::Owner> bindings = std::make_unique<core::Owner>();
};

} // namespace tarnwick::vyk
