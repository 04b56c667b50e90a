#include "engine/assets/DataCatalog.h"

#include "engine/Engine.h"

#include <fmt/core.h>

namespace tarnwick::engine {

namespace {

struct DataFile : core::ReadContext {
    explicit DataFile(std::string name) : ReadContext(std::move(name), Mode::STRICT) {}

    core::DataAsset* FindAsset(std::string_view name) const override { return Engine::Current().Data.Find(name); }
    core::JsonReader Reader() const { return {document.Root(), *this}; }

    core::JsonDocument document;
    /// The assets that could be made.
    std::vector<core::DataAsset*> assets;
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
    if (!errors.empty()) {
        return;
    }
    for (const DataFile& file : files) {
        for (core::DataAsset* asset : file.assets) {
            std::vector<std::string> problems;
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
    std::vector<DataFile> files;
    const auto declare = [&](const std::string& name, const std::string& text) {
        DataFile& file = files.emplace_back(name);
        file.document = core::JsonDocument::Parse(text, name);
        const auto root = file.Reader();
        for (const auto key : root.Keys()) {
            Attempt(errors, [&] {
                const auto [entry, isNew] = assets.try_emplace(std::string(key), Create(root.Member(key)));
                if (!isNew) {
                    root.Member(key).Fail("another asset has this name");
                }
                entry->second->AssetName = key;
                file.assets.push_back(entry->second.get());
            });
        }
    };

    // Every asset exists before any field is read, so that references may point anywhere.
    const AssetLibrary& library = Engine::Current().Assets;
    for (const auto& path : library.List("data/", ".json")) {
        Attempt(errors, [&] { declare(path, library.ReadFile(path)); });
    }
    for (const File& draft : drafts) {
        Attempt(errors, [&] { declare(draft.name, draft.text); });
    }
    for (const DataFile& file : files) {
        for (core::DataAsset* asset : file.assets) {
            Attempt(errors, [&] { ReadFields(file, *asset); });
        }
    }
    CheckEach(files, errors, [](core::DataAsset& asset, auto& /*problems*/) { asset.OnLoaded(); });
    CheckEach(files, errors, [](const core::DataAsset& asset, auto& problems) { asset.Validate(problems); });
    return errors;
}

core::DataAsset* DataCatalog::Find(std::string_view name) const {
    const auto found = assets.find(name);
    return found == assets.end() ? nullptr : found->second.get();
}

} // namespace tarnwick::engine
