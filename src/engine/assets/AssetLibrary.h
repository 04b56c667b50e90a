#pragma once

#include "core/FilePart.h"
#include "core/Task.h"
#include "engine/assets/AssetReferences.h"

#include <map>
#include <set>

namespace tarnwick::engine {

class BlueprintReader;
class Device;
struct Blueprint;
struct Model;

/// The files under `assets/`, each read on first use and kept for the run. What is missing or broken throws a
/// DataError.
class AssetLibrary {
public:
    explicit AssetLibrary(const Device& source);
    ~AssetLibrary();

    bool Has(const std::string& path) const { return files.contains(path); }
    /// The paths that begin and end so, sorted.
    std::vector<std::string> List(std::string_view prefix, std::string_view suffix) const;

    std::string ReadFile(const std::string& path) const;
    /// What BrokenFiles learns from the texts of the scenes, templates and sprite lists. It needs none of the data, so
    /// the start-up reads it while the data loads.
    struct ListFindings {
        /// A line for each list that does not parse.
        std::vector<std::string> problems;
        /// Each text in them that names a file as the game loads it.
        std::set<std::string, std::less<>> names;
        /// Each picture that a sprite list names, with the size that it gives.
        struct Picture {
            std::string list;
            std::string key;
            std::string path;
            glm::ivec2 size{0};
        };
        std::vector<Picture> pictures;
    };
    /// Reads every list, on several threads; safe beside anything that the library's other const members do.
    ListFindings ReadLists() const;
    /// The files that BrokenFiles looks at: those that a scene, template or sprite list names, the sounds of the data
    /// read so far, and the device's own, which are all that the game loads; or every one.
    enum class FileScope { NAMED_FILES, EVERY_FILE };
    /// A line for each picture, sound, video, model and font that is not whole by its own container (see
    /// ContainerFault), each scene and template that does not parse, and each sprite whose picture is missing or of
    /// another size than its group's list says. It decodes nothing, and of the media it reads only their headers.
    std::vector<std::string> BrokenFiles(FileScope scope = FileScope::NAMED_FILES) const {
        return BrokenFiles(ReadLists(), scope);
    }
    /// The same from lists read already.
    std::vector<std::string> BrokenFiles(ListFindings lists, FileScope scope) const;
    /// Never completes inside the call.
    core::Task<std::string> LoadFile(FileAddress address);

    /// Null when there is none.
    const Sprite* FindSprite(std::string_view name);
    const AudioClip* FindClip(std::string_view name);

    /// "heroes/scout" is `assets/models/heroes/scout.glb`.
    const Model& GetModel(const std::string& name);
    /// The scene or template in that file, with its templates, models and overrides worked in.
    const Blueprint& GetBlueprint(const std::string& path);

    static std::string PathOf(const TemplateAddress& address) { return "templates/" + address.name + ".json"; }

private:
    /// Held open, to read only parts of it; throws a DataError that names it when it cannot be opened.
    std::unique_ptr<core::FilePart> OpenFile(const std::string& path) const;
    void LoadSpriteGroup(const std::string& group);
    void ReadSpriteGroup(const std::string& path, std::vector<ListFindings::Picture>& pictures) const;

    const Device& device;
    std::set<std::string> files;
    std::unique_ptr<BlueprintReader> reader;
    std::set<std::string> spriteGroups;
    std::map<std::string, Sprite, std::less<>> sprites;
    std::map<std::string, AudioClip, std::less<>> clips;
    std::map<std::string, std::unique_ptr<Model>> models;
    std::map<std::string, std::unique_ptr<Blueprint>> blueprints;
};

} // namespace tarnwick::engine
