#pragma once

#include "rules/view/WorldMapViews.h"
#include "shell/view/BaseView.h"

namespace tarnwick::vyk {

/// The root of the map, which finds the views of the areas below it.
class WorldMapView : public BaseView, public IWorldMapView {
public:
    /// Throws when two areas have the same type.
    void Init(code::SimpleLocator& locator) override;

    const AreaViews& AreasByType() const override { return areasByType; }

protected:
    void OnDestroy() override;

private:
    AreaViews areasByType;
};

} // namespace tarnwick::vyk
