/*
 * Loads the data assets in stages and collects the problems as lines of text instead of stopping
 * at the first. Load creates the assets of all files, then reads their fields, then calls OnLoaded
 * on each and at last Validate. References are resolved by name through DataFile, which asks the
 * engine's catalog, so the creation must be complete before the first field is read. LostAssets
 * carries the failures of the first stage into the second, to keep one loss from causing a line at
 * each reference to it.
 */
#include "engine/assets/DataCatalog.h"

#include "engine/Engine.h"

#include <fmt/core.h>

#include <set>
#include <sstream>

namespace tarnwick::engine {

namespace {

/// The assets that could not be made: those of a file that is missing or does not read are not even known by name.
struct LostAssets {
    // After the loss of a whole file any name may have been in it, so every unresolved name counts
    // as lost.
    bool MayHold(std::string_view name) const { return hasUnknownNames || names.contains(name); }

    std::set<std::string, std::less<>> names;
    bool hasUnknownNames = false;
};

/// Thrown for a reference to a lost asset, whose loss has been reported already.
struct FollowsFromLoss {};

struct DataFile : core::ReadContext {
    DataFile(std::string name, const LostAssets& lost) : ReadContext(std::move(name), Mode::STRICT), lost(&lost) {}

    core::DataAsset* FindAsset(std::string_view name) const override {
        core::DataAsset* asset = Engine::Current().Data.Find(name);
        // Only a name that cannot be found gets here: one that is lost as a duplicate still
        // resolves to the first asset of that name.
        if (asset == nullptr && lost->MayHold(name)) {
            throw FollowsFromLoss();
        }
        return asset;
    }
    // Made anew at each call from where the file lies now, since the vector in Load moves its
    // files as it grows.
    core::JsonReader Reader() const { return {document.Root(), *this}; }

    core::JsonDocument document;
    /// The assets that could be made.
    std::vector<core::DataAsset*> assets;
    const LostAssets* lost;
};

std::unique_ptr<core::DataAsset> Create(const core::JsonReader& reader) {
    auto asset = Engine::Current().GetTypes().assets.Create(reader.Member("type").String());
    if (!asset) {
        reader.Member("type").Fail(fmt::format("unknown type \"{}\"", reader.Member("type").String()));
    }
    return asset;
}

void ReadFields(const DataFile& file, core::DataAsset& asset) {
    const auto root = file.Reader();
    const auto reader = root.Member(asset.AssetName);
    core::FieldTable fields(reader);
    fields.Take("type");
    asset.Fields(fields);
    fields.Finish();
}

// Catches core::Error alone. FollowsFromLoss is not one, so ReadFields needs a handler of its own
// inside the step.
void Attempt(std::vector<std::string>& errors, const std::function<void()>& step) {
    try {
        step();
    } catch (const core::Error& error) {
        errors.emplace_back(error.what());
    }
}

/// Runs a step for every asset, unless there are errors already, and says which asset each problem is in.
void CheckEach(const std::vector<DataFile>& files, std::vector<std::string>& errors,
               const std::function<void(core::DataAsset&, std::vector<std::string>&)>& step) {
    // Looked at once, before the first asset: an error in OnLoaded does not keep the other assets
    // from theirs, but it keeps Validate from running at all.
    if (!errors.empty()) {
        return;
    }
    for (const DataFile& file : files) {
        for (core::DataAsset* asset : file.assets) {
            std::vector<std::string> problems;
            // A step can report in both ways: the problems it adds itself come first, then the one
            // it throws.
            Attempt(problems, [&] { step(*asset, problems); });
            for (const auto& problem : problems) {
                errors.push_back(fmt::format("{}: {}: {}", file.source, asset->AssetName, problem));
            }
        }
    }
}

} // namespace

std::vector<std::string> DataCatalog::Load(const std::vector<File>& drafts) {
    std::vector<std::string> errors;
    LostAssets lost;
    std::vector<DataFile> files;
    const auto declare = [&](const std::string& name, const std::string& text) {
        DataFile& file = files.emplace_back(name, lost);
        file.document = core::JsonDocument::Parse(text, name);
        const auto root = file.Reader();
        for (const auto key : root.Keys()) {
            Attempt(errors, [&] {
                try {
                    // Create runs before the insertion, so an unknown type leaves no empty entry
                    // behind. For a duplicate name the first asset stays, and the new one is
                    // dropped without joining `file.assets`.
                    const auto [entry, isNew] = assets.try_emplace(std::string(key), Create(root.Member(key)));
                    if (!isNew) {
                        root.Member(key).Fail("another asset has this name");
                    }
                    entry->second->AssetName = key;
                    entry->second->AssetFile = name;
                    file.assets.push_back(entry->second.get());
                } catch (const core::Error&) {
                    // Noted before the error goes on to Attempt, which writes the line and lets
                    // the next key have its turn.
                    lost.names.emplace(key);
                    throw;
                }
            });
        }
    };
    const auto declareOrLose = [&](const std::string& name, const std::string& text) {
        try {
            declare(name, text);
        } catch (const core::Error& error) {
            errors.emplace_back(error.what());
            // A text that does not parse gives no names at all. Its DataFile stays in the vector
            // without assets, and the later stages pass over it.
            lost.hasUnknownNames = true;
        }
    };

    // Every asset exists before any field is read, so that references may point anywhere.
    const AssetLibrary& library = Engine::Current().Assets;
    for (const auto& path : ListedFiles(library)) {
        if (!library.Has(path)) {
            errors.push_back(fmt::format("{}: the file is missing ({} lists it)", path, FILE_LIST));
            // A missing file cannot say what it held, so references that find nothing are put down
            // to it.
            lost.hasUnknownNames = true;
        }
    }
    for (const auto& path : library.List("data/", ".json")) {
        declareOrLose(path, library.ReadFile(path));
    }
    // Drafts come after the files, so a draft that reuses the name of an asset from a file is the
    // one reported.
    for (const File& draft : drafts) {
        declareOrLose(draft.name, draft.text);
    }
    // Tells only whether each asset could be created; errors in fields or from Validate do not
    // change it.
    hasEveryAsset = !lost.hasUnknownNames && lost.names.empty();

    for (const DataFile& file : files) {
        for (core::DataAsset* asset : file.assets) {
            Attempt(errors, [&] {
                try {
                    ReadFields(file, *asset);
                } catch (const FollowsFromLoss&) {
                    // What only follows from a lost asset would bury the line that names the loss.
                }
            });
        }
    }
    CheckEach(files, errors, [](core::DataAsset& asset, auto& /*problems*/) { asset.OnLoaded(); });
    // A separate round, so that Validate may look at other assets after the OnLoaded of each has
    // run.
    CheckEach(files, errors, [](const core::DataAsset& asset, auto& problems) { asset.Validate(problems); });
    return errors;
}

// One path a line, blank lines skipped. Without the list file the result is empty, and Load then
// reports no file as missing.
std::vector<std::string> DataCatalog::ListedFiles(const AssetLibrary& library) {
    std::vector<std::string> paths;
    if (library.Has(FILE_LIST)) {
        std::istringstream lines(library.ReadFile(FILE_LIST));
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty()) {
                paths.push_back(std::move(line));
            }
        }
    }
    return paths;
}

core::DataAsset* DataCatalog::Find(std::string_view name) const {
    const auto found = assets.find(name);
    return found == assets.end() ? nullptr : found->second.get();
}

} // namespace tarnwick::engine
