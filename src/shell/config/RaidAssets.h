#pragma once

#include "rules/generation/RaidGenerationSettings.h"
#include "shell/config/AddressFields.h"
#include "shell/config/BaseAssets.h"

namespace tarnwick::vyk {

/// How the raids of an area are made, and where they are shown.
template <class Settings> class BaseRaidGenerationSettingsSO : public BaseNamedSO<Settings> {
public:
    void Fields(core::FieldTable& fields) override {
        fields("raidSceneName", this->RaidSceneName);
        TemplateField(fields, "viewTemplate", this->ViewTemplate);
    }
};

/// The part that all settings of generated raids share.
template <class Settings> class BaseGeneratedRaidSO : public BaseRaidGenerationSettingsSO<Settings> {
public:
    void Fields(core::FieldTable& fields) override;
    void Validate(std::vector<std::string>& problems) const override;
};

/// Generated raids that draw each tower's rule.
class RandomRaidGenerationSettingsSO : public BaseGeneratedRaidSO<RandomRaidGenerationSettings> {};

/// Generated raids that take the rules in turn.
class SequentialRaidGenerationSettingsSO : public BaseGeneratedRaidSO<SequentialRaidGenerationSettings> {};

/// Generated raids that draw each tower's rule, with a seed as a note.
class SeededRaidGenerationSettingsSO : public BaseGeneratedRaidSO<SeededRaidGenerationSettings> {
public:
    void Fields(core::FieldTable& fields) override;
};

/// A scripted raid.
class PredefinedRaidGenerationSettingsSO : public BaseRaidGenerationSettingsSO<PredefinedRaidGenerationSettings> {
public:
    void Fields(core::FieldTable& fields) override;
    void Validate(std::vector<std::string>& problems) const override;
};

} // namespace tarnwick::vyk
