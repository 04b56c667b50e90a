#pragma once

#include "engine/assets/AssetReferences.h"

namespace tarnwick::vyk {

// The rules know nothing of the engine, so they keep pictures and templates by name. These two read such a name, and
// fail the read when there is no file behind it.

inline void SpriteField(core::FieldTable& fields, std::string_view field, std::string& spriteName) {
    const engine::Sprite* sprite = nullptr;
    fields(field, sprite);
    spriteName = sprite ? sprite->name : "";
}

inline void TemplateField(core::FieldTable& fields, std::string_view field, std::string& templateName) {
    engine::TemplateAddress address;
    fields(field, address);
    templateName = address.name;
}

} // namespace tarnwick::vyk
