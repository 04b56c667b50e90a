#pragma once

#include "engine/render/Atmosphere.h"
#include "engine/scene/Component.h"

namespace tarnwick::engine {

/// Gives the scene its atmosphere; of several, the one enabled last counts.
class Lighting : public Component {
public:
    void Fields(core::FieldTable& fields) override { Settings.Fields(fields); }

    Atmosphere Settings;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tarnwick::engine
