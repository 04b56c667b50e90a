/*
 * Adds the i18n command with its three actions, export, import and text. Parsing fills one shared
 * I18nRequest, and the chosen action's callback then makes a helper from it and runs one
 * conversion.
 */
#include "app/tool/Subcommands.h"
#include "framework/i18n/I18nHelper.h"
#include "platform/desktop/AssetFolder.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace tarnwick::vyk {

namespace {

struct I18nRequest {
    code::I18nHelper Helper() const {
        // Called from the callbacks, once parsing has filled the folder; without --dir it is
        // empty, and the i18n folder of the assets is used.
        return {folder.empty() ? platform::AssetFolder().Root() / "i18n" : folder, std::cout};
    }

    std::filesystem::path folder;
    std::string locale;
    bool excludePunctuation = false;
    bool excludeAllAscii = false;
};

} // namespace

void AddI18nCommand(CLI::App& tool) {
    const auto request = std::make_shared<I18nRequest>();
    auto* command = tool.add_subcommand("i18n", "Take a locale's texts out to translators, and back in");
    // One action must be named: the command alone does nothing.
    command->require_subcommand(1);

    // All three actions write to the same request, which works because a run takes just one of
    // them.
    const auto addAction = [&](const char* name, const char* description) {
        auto* action = command->add_subcommand(name, description);
        action->add_option("LOCALE", request->locale, "A locale code, such as en")->required();
        action->add_option("--dir", request->folder, "Where the files are; by default assets/i18n")->option_text("DIR");
        return action;
    };
    addAction("export", "Write LOCALE_locale_data.csv from the JSON file")->callback([request] {
        request->Helper().GenerateCSV(request->locale);
    });
    addAction("import", "Write LOCALE_locale_data.json from the CSV file")->callback([request] {
        request->Helper().GenerateJSONFromCSV(request->locale);
    });

    // The two flags belong to this action alone, so the others reject them.
    auto* text = addAction("text", "Write the bare texts to LOCALE_text_data.txt, and count their words");
    text->add_flag("--no-punctuation", request->excludePunctuation, "Leave out punctuation");
    text->add_flag("--no-ascii", request->excludeAllAscii, "Leave out every ASCII character");
    text->callback([request] {
        request->Helper().GeneratePlainText(request->locale, request->excludePunctuation, request->excludeAllAscii);
    });
}

} // namespace tarnwick::vyk
