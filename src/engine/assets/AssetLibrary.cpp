/*
 * Turns the game's files into sprites, sounds, models and blueprints on first request, and hands
 * out the same object from then on. The constructor takes the list of files from the device once,
 * and Has answers from that list. The maps keep their elements in place as they grow, so the
 * pointers and references handed out stay valid. The check for broken files fills none of these
 * maps: ReadLists gathers names and picture sizes from the JSON files, and BrokenFiles holds them
 * against the headers of the files.
 */
#include "engine/assets/AssetLibrary.h"

#include "core/Parallel.h"
#include "engine/Engine.h"
#include "engine/assets/Blueprint.h"
#include "engine/assets/FileContainers.h"
#include "engine/assets/LoadQueue.h"
#include "engine/assets/Model.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <ranges>
#include <unordered_set>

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

/// The texts that name the file as the game loads it: its path, its path without its ending (a sound), and that without
/// `models/` (a model).
std::array<std::string_view, 3> NameFormsOf(std::string_view path) {
    constexpr std::string_view MODELS = "models/";
    // "models/heroes/scout.glb" gives itself, "models/heroes/scout" and "heroes/scout". A path
    // without a dot is its own stem, as substr takes npos for the whole rest.
    const std::string_view stem = path.substr(0, path.rfind('.'));
    return {path, stem, stem.starts_with(MODELS) ? stem.substr(MODELS.size()) : stem};
}

bool IsNamed(std::string_view path, const std::set<std::string, std::less<>>& texts) {
    return std::ranges::any_of(NameFormsOf(path), [&](std::string_view form) { return texts.contains(form); });
}

bool IsSpriteGroup(std::string_view path) {
    // The list of a group lies directly in the folder: "sprites/ui.json" is one, and
    // "sprites/ui/coin.json" is not, because another slash follows the prefix.
    return path.starts_with(SPRITES) && path.ends_with(".json") && path.find('/', SPRITES.size()) == path.npos;
}

/// ContainerFault, or why the file's headers cannot be read.
std::string ReadableContainerFault(std::string_view path, const core::FilePart& file, glm::ivec2& pictureSize) {
    try {
        return ContainerFault(path, file, &pictureSize);
    } catch (const core::DataError& error) {
        // Leaves the path out, because BrokenFiles puts it in front of every fault.
        return fmt::format("the file cannot be read ({})", error.what());
    }
}

} // namespace

AssetLibrary::AssetLibrary(const Device& source) : device(source) {
    const auto paths = device.ListAssets();
    files.insert(paths.begin(), paths.end());
}

// Defined here because the header only declares BlueprintReader, Model and Blueprint, and a
// unique_ptr can delete its object only where the type is complete.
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

AssetLibrary::ListFindings AssetLibrary::ReadLists() const {
    // Only a text that could name a file is kept of the lists' values.
    std::unordered_set<std::string_view> nameForms;
    for (const auto& path : files) {
        if (HasContainer(path)) {
            const auto forms = NameFormsOf(path);
            // The views point into the strings of `files`, so that set must not change while they
            // are in use.
            nameForms.insert(forms.begin(), forms.end());
        }
    }
    std::vector<std::string> lists;
    std::ranges::copy_if(files, std::back_inserter(lists),
                         [](const std::string& path) { return IsBlueprint(path) || IsSpriteGroup(path); });
    // Each call writes only to findings of its own, which are merged below on the calling thread.
    const auto read = core::MapInParallel<ListFindings>(lists, [&](const std::string& path) {
        ListFindings found;
        try {
            if (IsSpriteGroup(path)) {
                ReadSpriteGroup(path, found.pictures);
            } else {
                core::JsonDocument::Check(ReadFile(path), path, [&](const std::string& text) {
                    if (nameForms.contains(text)) {
                        found.names.insert(text);
                    }
                });
            }
        } catch (const core::DataError& error) {
            // A broken list costs one line and does not stop the others. The pictures of the rows
            // before the broken one stay in the findings and are checked as well.
            found.problems.emplace_back(error.what());
        }
        return found;
    });
    ListFindings all;
    for (const auto& each : read) {
        std::ranges::copy(each.problems, std::back_inserter(all.problems));
        all.names.insert(each.names.begin(), each.names.end());
        std::ranges::copy(each.pictures, std::back_inserter(all.pictures));
    }
    return all;
}

std::vector<std::string> AssetLibrary::BrokenFiles(ListFindings lists, FileScope scope) const {
    std::vector<std::string> problems = std::move(lists.problems);
    auto& texts = lists.names;
    const auto own = device.OwnAssets();
    texts.insert(own.begin(), own.end());
    // The data names no other media than its sounds, which it found as it was read.
    for (const auto& path : clips | std::views::keys) {
        texts.insert(path);
    }
    for (const auto& picture : lists.pictures) {
        texts.insert(picture.path);
    }

    struct ContainerFindings {
        std::string problem;
        glm::ivec2 size{0};
    };
    std::vector<std::string> containers;
    std::ranges::copy_if(files, std::back_inserter(containers), [&](const std::string& path) {
        return HasContainer(path) && (scope == FileScope::EVERY_FILE || IsNamed(path, texts));
    });
    const auto opened = core::MapInParallel<ContainerFindings>(containers, [&](const std::string& path) {
        ContainerFindings found;
        try {
            if (const auto fault = ReadableContainerFault(path, *OpenFile(path), found.size); !fault.empty()) {
                found.problem = fmt::format("{}: {}", path, fault);
            }
        } catch (const core::DataError& error) {
            // The message of OpenFile begins with the path already, unlike a fault above.
            found.problem = error.what();
        }
        return found;
    });
    std::map<std::string, glm::ivec2, std::less<>> pictureSizes;
    // The findings lie in the order of the containers, so one index serves both.
    for (std::size_t index = 0; index < containers.size(); ++index) {
        if (!opened[index].problem.empty()) {
            problems.push_back(opened[index].problem);
        } else if (containers[index].ends_with(".png")) {
            // Only a picture without a fault gets a size here, so that a broken one is not
            // reported a second time for its size.
            pictureSizes.emplace(containers[index], opened[index].size);
        }
    }
    for (const auto& picture : lists.pictures) {
        // No size is found for a picture that is missing or broken. The first gets its line here,
        // and the second has one already.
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
    // The address is taken by value, so the coroutine still has its own copy of it after this
    // wait.
    co_await Engine::Current().System<LoadQueue>().Turn();
    co_return ReadFile(address.path);
}

// The group is what stands before the last slash: "ui/coin" loads "sprites/ui.json" and is then
// looked up by its full name. A row whose picture file does not exist counts as no sprite.
const Sprite* AssetLibrary::FindSprite(std::string_view name) {
    LoadSpriteGroup(std::string(name.substr(0, name.rfind('/'))));
    const auto found = sprites.find(name);
    return found == sprites.end() || !Has(found->second.texture.file) ? nullptr : &found->second;
}

const AudioClip* AssetLibrary::FindClip(std::string_view name) {
    const auto path = std::string(name) + ".ogg";
    // try_emplace leaves an existing clip alone, so each request for a name gets the same pointer.
    // The entry also tells BrokenFiles that this sound is in use.
    return Has(path) ? &clips.try_emplace(path, AudioClip{path}).first->second : nullptr;
}

const Model& AssetLibrary::GetModel(const std::string& name) {
    // The slot stays null when the read below throws, so the next request tries again instead of
    // returning a broken model.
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
        // Kept after the first blueprint, because it caches the composed templates that later
        // files may share.
        if (!reader) {
            reader = std::make_unique<BlueprintReader>(*this);
        }
        blueprint = std::make_unique<Blueprint>(reader->Read(path));
    }
    return *blueprint;
}

// Writes only to `pictures` and leaves the library's sprites alone, unlike LoadSpriteGroup,
// because ReadLists calls it from several threads. The key "coin" in "sprites/ui.json" gives the
// picture "sprites/ui/coin.png".
void AssetLibrary::ReadSpriteGroup(const std::string& path, std::vector<ListFindings::Picture>& pictures) const {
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
    // A group without a list is not an error here: no sprite is added, and FindSprite returns
    // null.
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
    // Marked only after the whole list is read. One that throws midway is read again at the next
    // request, and try_emplace then keeps the sprites made before, to which pointers may exist.
    spriteGroups.insert(group);
}

} // namespace tarnwick::engine
