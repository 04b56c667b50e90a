#pragma once

#include "rules/item/UIItemData.h"
#include "shell/ui/element/BaseUIElementController.h"

namespace tarnwick::engine {
class Image;
class Text;
} // namespace tarnwick::engine

namespace tarnwick::vyk {

/// One row of a list, with an icon, a title and a description, each of which it may lack.
class BaseUIItemController : public BaseUIElementController {
public:
    void Fields(core::FieldTable& fields) override;

    virtual void Init(const UIItemData& data);

    /// Runs before the list destroys the row.
    virtual void Cleanup() {}

    core::Handle<engine::Image> Icon;
    core::Handle<engine::Text> Title;
    core::Handle<engine::Text> Description;

protected:
    void ShowIcon(const UIItemData& data) const;
};

} // namespace tarnwick::vyk
