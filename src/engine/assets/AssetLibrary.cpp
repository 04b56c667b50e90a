#include "engine/assets/AssetLibrary.h"

#include "engine/Engine.h"
#include "engine/assets/Blueprint.h"
#include "engine/assets/FileContainers.h"
#include "engine/assets/LoadQueue.h"
#include "engine/assets/Model.h"

#include <fmt/core.h>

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

bool IsSpriteGroup(std::string_view path) {
    return path.starts_with(SPRITES) && path.ends_with(".json") && path.find('/', SPRITES.size()) == path.npos;
}

/// ContainerFault, or why the file's headers cannot be read.
std::string ReadableContainerFault(std::string_view path, const core::FilePart& file) {
    try {
        return ContainerFault(path, file);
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

std::vector<std::string> AssetLibrary::BrokenFiles() const {
    std::vector<std::string> problems;
    std::map<std::string, glm::ivec2> pictureSizes;
    for (const auto& path : files) {
        try {
            if (IsBlueprint(path)) {
                core::JsonDocument::Check(ReadFile(path), path);
            } else if (HasContainer(path)) {
                const auto file = OpenFile(path);
                if (const auto fault = ReadableContainerFault(path, *file); !fault.empty()) {
                    problems.push_back(fmt::format("{}: {}", path, fault));
                } else if (const auto size = path.ends_with(".png") ? PngSize(*file) : std::nullopt) {
                    pictureSizes.emplace(path, *size);
                }
            }
        } catch (const core::DataError& error) {
            problems.emplace_back(error.what());
        }
    }
    for (const auto& path : files) {
        if (IsSpriteGroup(path)) {
            try {
                CheckSpriteGroup(path, pictureSizes, problems);
            } catch (const core::DataError& error) {
                problems.emplace_back(error.what());
            }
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

void AssetLibrary::CheckSpriteGroup(const std::string& path, const std::map<std::string, glm::ivec2>& pictureSizes,
                                    std::vector<std::string>& problems) const {
    const auto document = core::JsonDocument::Parse(ReadFile(path), path);
    const core::ReadContext context(path, core::ReadContext::Mode::STRICT);
    const core::JsonReader manifest(document.Root(), context);
    const std::string group = path.substr(0, path.size() - std::string_view(".json").size());
    for (const auto key : manifest.Keys()) {
        SpriteRow row;
        core::Codec<SpriteRow>::Read(manifest.Member(key), row);
        const auto picture = fmt::format("{}/{}.png", group, key);
        const auto size = pictureSizes.find(picture);
        if (!Has(picture)) {
            problems.push_back(fmt::format("{}: {}: there is no file {}", path, key, picture));
        } else if (size != pictureSizes.end() && size->second != glm::ivec2(row.width, row.height)) {
            problems.push_back(fmt::format("{}: the picture is {}x{} pixels, and {} says {}x{}", picture,
                                           size->second.x, size->second.y, path, row.width, row.height));
        }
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
