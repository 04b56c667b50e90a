/*
 * Turns names into assets while data is being read. Sprites and sounds become pointers into the
 * library of the current engine, while templates and other files stay names, checked only for a
 * file behind them.
 */
#include "engine/assets/AssetReferences.h"

#include "engine/Engine.h"
#include "engine/device/IAudioOutput.h"

namespace tarnwick::engine {

float AudioClip::Length() const {
    return Engine::Current().GetDevice().Audio().Length(path);
}

} // namespace tarnwick::engine

namespace tarnwick::core {

namespace {

engine::AssetLibrary& Assets() {
    return engine::Engine::Current().Assets;
}

/// Null and the empty text stand for none.
void RequireFound(const JsonReader& reader, bool found, const std::string& kind) {
    // Lets an optional reference be left blank: a null in a sprite field gives a null pointer and
    // passes, while an unknown name fails.
    if (!found && !reader.IsNull() && !reader.String().empty()) {
        reader.Fail("there is no " + kind + " \"" + reader.String() + "\"");
    }
}

} // namespace

void Codec<const engine::Sprite*>::Read(const JsonReader& reader, const engine::Sprite*& sprite) {
    sprite = reader.IsNull() ? nullptr : Assets().FindSprite(reader.String());
    RequireFound(reader, sprite != nullptr, "sprite");
}

void Codec<const engine::AudioClip*>::Read(const JsonReader& reader, const engine::AudioClip*& clip) {
    clip = reader.IsNull() ? nullptr : Assets().FindClip(reader.String());
    RequireFound(reader, clip != nullptr, "sound");
}

void Codec<engine::TemplateAddress>::Read(const JsonReader& reader, engine::TemplateAddress& address) {
    Codec<std::string>::Read(reader, address.name);
    // Looks for "actors/Slime" as "templates/actors/Slime.json", and reads nothing of it yet.
    RequireFound(reader, Assets().Has(engine::AssetLibrary::PathOf(address)), "template");
}

void Codec<engine::FileAddress>::Read(const JsonReader& reader, engine::FileAddress& address) {
    Codec<std::string>::Read(reader, address.path);
    RequireFound(reader, Assets().Has(address.path), "file");
}

} // namespace tarnwick::core
