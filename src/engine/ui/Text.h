#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace tarnwick::engine {

/// Rich text in its rectangle, with the tags <color=#rrggbb>, <b>, <sprite name="coin"> and <link="address">.
/// Under a world-space canvas it is a 3D label.
class Text : public Component {
public:
    void Fields(core::FieldTable& fields) override;

    const std::string& GetText() const;
    void SetText(std::string value);

    /// The address of the link at that pixel.
    std::optional<std::string> LinkAt(Vec2 screenPosition) const;

    Color Tint;
};

} // namespace tarnwick::engine
