#pragma once

#include "core/DataAsset.h"
#include "engine/render/Texture.h"

namespace tarnwick::engine {

// What a field of a data asset or a component can name. A name without a file behind it fails the read.

/// A picture of the interface or of an effect, "group/name" under `assets/sprites/`. Held as `const Sprite*`.
struct Sprite {
    std::string name;
    /// One pixel is one unit of a canvas.
    Texture texture;
    /// The unstretched edges of a nine-slice: left, bottom, right, top.
    Vec4 border{0};
};

/// A sound file, such as "sounds/coin" for `assets/sounds/coin.ogg`. Held as `const AudioClip*`.
struct AudioClip {
    /// In seconds.
    float Length() const;

    std::string path;
};

/// A template, such as "actors/Slime" for `assets/templates/actors/Slime.json`.
struct TemplateAddress {
    bool IsEmpty() const { return name.empty(); }
    bool operator==(const TemplateAddress&) const = default;

    std::string name;
};

/// Any other file by its path under `assets/`, such as "i18n/en_locale_data.json".
struct FileAddress {
    bool IsEmpty() const { return path.empty(); }
    bool operator==(const FileAddress&) const = default;

    std::string path;
};

} // namespace tarnwick::engine

namespace tarnwick::core {

template <> struct Codec<const engine::Sprite*> {
    static void Read(const JsonReader& reader, const engine::Sprite*& sprite);
};

template <> struct Codec<const engine::AudioClip*> {
    static void Read(const JsonReader& reader, const engine::AudioClip*& clip);
};

template <> struct Codec<engine::TemplateAddress> {
    static void Read(const JsonReader& reader, engine::TemplateAddress& address);
};

template <> struct Codec<engine::FileAddress> {
    static void Read(const JsonReader& reader, engine::FileAddress& address);
};

} // namespace tarnwick::core
