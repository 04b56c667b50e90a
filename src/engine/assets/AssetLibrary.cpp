#include "engine/assets/AssetLibrary.h"

#include "engine/Engine.h"
#include "engine/assets/Blueprint.h"
#include "engine/assets/FileContainers.h"
#include "engine/assets/LoadQueue.h"
#include "engine/assets/Model.h"

#include <fmt/core.h>

#include <ranges>

namespace tarnwick::engine {

namespace {

/// A row of a sprite group's manifest.
struct SpriteRow {
    void Fields(core::FieldTable& fields) {
        fields.Required("width", width).Required("height", height)("border", border);
    }

    int width = 0;
    int height = 0;
    Vec4 border{0};
};

constexpr std::string_view SPRITES = "sprites/";

bool IsBlueprint(std::string_view path) {
    return path.ends_with(".json") && (path.starts_with("scenes/") || path.starts_with("templates/"));
}

/// Whether a text among `texts` names the file as the game loads it: by its path, by its path without its ending (a
/// sound), or by that without `models/` (a model).
bool IsNamed(std::string_view path, const std::set<std::string, std::less<>>& texts) {
    constexpr std::string_view MODELS = "models/";
    const std::string_view stem = path.substr(0, path.rfind('.'));
    return texts.contains(path) || texts.contains(stem) ||
           (stem.starts_with(MODELS) && texts.contains(stem.substr(MODELS.size())));
}

bool IsSpriteGroup(std::string_view path) {
    return path.starts_with(SPRITES) && path.ends_with(".json") && path.find('/', SPRITES.size()) == path.npos;
}

/// ContainerFault, or why the file's headers cannot be read.
std::string ReadableContainerFault(std::string_view path, const core::FilePart& file, glm::ivec2& pictureSize) {
    try {
        return ContainerFault(path, file, &pictureSize);
    } catch (const core::DataError& error) {
        return fmt::format("the file cannot be read ({})", error.what());
    }
}

} // namespace

AssetLibrary::AssetLibrary(const Device& source) : device(source) {
    const auto paths = device.ListAssets();
    files.insert(paths.begin(), paths.end());
}

AssetLibrary::~AssetLibrary() = default;

std::vector<std::string> AssetLibrary::List(std::string_view prefix, std::string_view suffix) const {
    std::vector<std::string> found;
    std::ranges::copy_if(files, std::back_inserter(found),
                         [&](const std::string& path) { return path.starts_with(prefix) && path.ends_with(suffix); });
    return found;
}

std::string AssetLibrary::ReadFile(const std::string& path) const {
    auto bytes = Has(path) ? device.ReadAsset(path) : std::nullopt;
    if (!bytes) {
        throw core::DataError(path + ": the file is missing or cannot be read");
    }
    return std::move(*bytes);
}

std::unique_ptr<core::FilePart> AssetLibrary::OpenFile(const std::string& path) const {
    auto file = Has(path) ? device.OpenAsset(path) : nullptr;
    if (!file) {
        throw core::DataError(path + ": the file is missing or cannot be read");
    }
    return file;
}

std::vector<std::string> AssetLibrary::BrokenFiles(FileScope scope) const {
    std::vector<std::string> problems;
    const auto attempt = [&](const auto& check) {
        try {
            check();
        } catch (const core::DataError& error) {
            problems.emplace_back(error.what());
        }
    };
    std::set<std::string, std::less<>> texts;
    std::vector<SpritePicture> pictures;
    for (const auto& path : files) {
        if (IsBlueprint(path)) {
            attempt([&] { core::JsonDocument::Check(ReadFile(path), path, &texts); });
        } else if (IsSpriteGroup(path)) {
            attempt([&] { ReadSpriteGroup(path, pictures); });
        }
    }
    const auto own = device.OwnAssets();
    texts.insert(own.begin(), own.end());
    // The data names no other media than its sounds, which it found as it was read.
    for (const auto& path : clips | std::views::keys) {
        texts.insert(path);
    }
    for (const SpritePicture& picture : pictures) {
        texts.insert(picture.path);
    }
    std::map<std::string, glm::ivec2, std::less<>> pictureSizes;
    for (const auto& path : files) {
        if (HasContainer(path) && (scope == FileScope::EVERY_FILE || IsNamed(path, texts))) {
            attempt([&] {
                glm::ivec2 size{0};
                if (const auto fault = ReadableContainerFault(path, *OpenFile(path), size); !fault.empty()) {
                    problems.push_back(fmt::format("{}: {}", path, fault));
                } else if (path.ends_with(".png")) {
                    pictureSizes.emplace(path, size);
                }
            });
        }
    }
    for (const SpritePicture& picture : pictures) {
        const auto size = pictureSizes.find(picture.path);
        if (!Has(picture.path)) {
            problems.push_back(fmt::format("{}: {}: there is no file {}", picture.list, picture.key, picture.path));
        } else if (size != pictureSizes.end() && size->second != picture.size) {
            problems.push_back(fmt::format("{}: the picture is {}x{} pixels, and {} says {}x{}", picture.path,
                                           size->second.x, size->second.y, picture.list, picture.size.x,
                                           picture.size.y));
        }
    }
    return problems;
}

core::Task<std::string> AssetLibrary::LoadFile(FileAddress address) {
    co_await Engine::Current().System<LoadQueue>().Turn();
    co_return ReadFile(address.path);
}

const Sprite* AssetLibrary::FindSprite(std::string_view name) {
    LoadSpriteGroup(std::string(name.substr(0, name.rfind('/'))));
    const auto found = sprites.find(name);
    return found == sprites.end() || !Has(found->second.texture.file) ? nullptr : &found->second;
}

const AudioClip* AssetLibrary::FindClip(std::string_view name) {
    const auto path = std::string(name) + ".ogg";
    return Has(path) ? &clips.try_emplace(path, AudioClip{path}).first->second : nullptr;
}

const Model& AssetLibrary::GetModel(const std::string& name) {
    auto& model = models[name];
    if (!model) {
        const auto path = "models/" + name + ".glb";
        model = std::make_unique<Model>(Model::FromGlb(ReadFile(path), path));
    }
    return *model;
}

const Blueprint& AssetLibrary::GetBlueprint(const std::string& path) {
    auto& blueprint = blueprints[path];
    if (!blueprint) {
        if (!reader) {
            reader = std::make_unique<BlueprintReader>(*this);
        }
        blueprint = std::make_unique<Blueprint>(reader->Read(path));
    }
    return *blueprint;
}

void AssetLibrary::ReadSpriteGroup(const std::string& path, std::vector<SpritePicture>& pictures) const {
    const auto document = core::JsonDocument::Parse(ReadFile(path), path);
    const core::ReadContext context(path, core::ReadContext::Mode::STRICT);
    const core::JsonReader manifest(document.Root(), context);
    const std::string group = path.substr(0, path.size() - std::string_view(".json").size());
    for (const auto key : manifest.Keys()) {
        SpriteRow row;
        core::Codec<SpriteRow>::Read(manifest.Member(key), row);
        pictures.push_back({path, std::string(key), fmt::format("{}/{}.png", group, key), {row.width, row.height}});
    }
}

void AssetLibrary::LoadSpriteGroup(const std::string& group) {
    const auto path = "sprites/" + group + ".json";
    if (spriteGroups.contains(group) || !Has(path)) {
        return;
    }
    const auto document = core::JsonDocument::Parse(ReadFile(path), path);
    const core::ReadContext context(path, core::ReadContext::Mode::STRICT);
    const core::JsonReader manifest(document.Root(), context);
    for (const auto key : manifest.Keys()) {
        SpriteRow row;
        core::Codec<SpriteRow>::Read(manifest.Member(key), row);
        const auto name = fmt::format("{}/{}", group, key);
        sprites.try_emplace(name, Sprite{name, {"sprites/" + name + ".png", {row.width, row.height}}, row.border});
    }
    spriteGroups.insert(group);
}

} // namespace tarnwick::engine
