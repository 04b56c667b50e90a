/*
 * Reads an actor type of the rules from its data, fills in a missing name after loading, and
 * checks the operation and the loot table.
 */
#include "shell/config/ActorAssets.h"

#include "rules/actor/HpOperations.h"
#include "rules/generation/ActorHPStrategies.h"
#include "shell/config/AddressFields.h"

namespace tarnwick::vyk {

void ActorTypeSO::Fields(core::FieldTable& fields) {
    fields("actorName", Name)("tier", Tier)("operation", Operation)("archetype", Archetype);
    fields("hpGenerationStrategy", HPGenerationStrategy)("loot", Loot)("description", Description);
    fields("attackingImmediately", IsAttackingImmediately);
    // A missing picture or template leaves an empty name, which Validate does not report;
    // CheckLooks in ConfigTypes.cpp does.
    SpriteField(fields, "icon", Icon);
    TemplateField(fields, "viewTemplate", ViewTemplate);
}

void ActorTypeSO::OnLoaded() {
    if (Name.empty()) {
        Name = AssetName;
    }
}

void ActorTypeSO::Validate(std::vector<std::string>& problems) const {
    AssetChecks(problems).IsSet("operation", Operation).Items("loot", Loot);
}

} // namespace tarnwick::vyk
