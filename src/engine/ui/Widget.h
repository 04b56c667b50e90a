#pragma once

#include "engine/ui/RectTransform.h"

namespace tarnwick::engine {

class Painter;

/// A component that works on its object's rectangle; a scene that gives it none fails to load.
class Widget : public Component {
public:
    RectTransform& GetRect() const;

protected:
    void OnLoaded() override { GetRect().Invalidate(); }

private:
    mutable RectTransform* rect = nullptr;
};

/// A widget from which a rectangle without a size of its own can take one.
class Content : public Widget {
public:
    /// `height` is the rectangle's own, if it has one.
    virtual float PreferredWidth(std::optional<float> height) const = 0;
    virtual float PreferredHeight(float width) const = 0;
    /// Whether it copes with less room than it prefers. Such a graphic sizes its rectangle ahead of the others.
    virtual bool CanShrink() const { return false; }
};

/// A widget that shows something. Those of one object are drawn in the order of its components.
class Graphic : public Content {
public:
    virtual void Paint(Painter& painter, const Rect& area) const = 0;
};

} // namespace tarnwick::engine
