/*
 * Fills a row's icon, title and description from its data, passing over the parts the row lacks.
 */
#include "shell/ui/item/BaseUIItemController.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/ui/i18n/Translate.h"

namespace tarnwick::vyk {

void BaseUIItemController::Fields(core::FieldTable& fields) {
    BaseUIElementController::Fields(fields);
    fields("icon", Icon)("title", Title)("description", Description);
}

void BaseUIItemController::Init(const UIItemData& data) {
    ShowIcon(data);
    if (Title) {
        // Name is a translation key unless SkipNameI18n is set, in which case it is shown as it
        // stands.
        Title->SetText(data.SkipNameI18n ? data.Name : Translate(data.Name));
    }
    if (Description) {
        Description->SetText(data.SkipDescriptionI18n ? data.Description : Translate(data.Description));
    }
}

void BaseUIItemController::ShowIcon(const UIItemData& data) const {
    if (Icon) {
        // An empty icon name sets a null sprite, so the row does not keep one from its template.
        Icon->SetSprite(data.Icon.empty() ? nullptr : GetEngine().Assets.FindSprite(data.Icon));
    }
}

} // namespace tarnwick::vyk
