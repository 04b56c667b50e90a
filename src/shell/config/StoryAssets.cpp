/*
 * Binds actors, lines and whole stories to their data, and checks how the parts of a story fit
 * together. The checks sit in the story because a line cannot tell which actors the story lists.
 */
#include "shell/config/StoryAssets.h"

#include "shell/config/AddressFields.h"

namespace tarnwick::vyk {

void StoryActorSO::Fields(core::FieldTable& fields) {
    fields("actorName", Name)("textColor", TextColor)("bgColor", BgColor);
    SpriteField(fields, "icon", Icon);
}

void StoryStepSO::Fields(core::FieldTable& fields) {
    fields("text", Text)("actor", Actor);
}

void StorySO::Fields(core::FieldTable& fields) {
    fields("storyName", Name)("steps", Steps)("actors", Actors);
}

void StorySO::Validate(std::vector<std::string>& problems) const {
    AssetChecks check(problems);
    check.That(!Steps.empty(), "steps", "is empty").NoGaps("steps", Steps).NoGaps("actors", Actors);
    for (std::size_t index = 0; index < Steps.size(); ++index) {
        // Compares actor pointers, not names. A line without an actor is reported too, unless the
        // actor list itself has a gap, which NoGaps reports.
        check.That(Steps[index] == nullptr || std::ranges::count(Actors, Steps[index]->Actor) > 0,
                   fmt::format("steps[{}]", index), "is not spoken by one of the story's actors");
    }
    // Listing one actor twice is reported as well, since the name then comes up again.
    std::set<std::string_view> names;
    for (const StoryActor* actor : Actors) {
        if (actor != nullptr) {
            check.That(names.insert(actor->Name).second, "actors", fmt::format("has two named \"{}\"", actor->Name));
        }
    }
}

} // namespace tarnwick::vyk
