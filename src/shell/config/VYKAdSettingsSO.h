#pragma once

#include "framework/ads/mediation/MediationAdSettingsSO.h"

namespace tarnwick::vyk {

/// The game's ad settings, which can also put a simulation in the place of the mediation SDK.
class VYKAdSettingsSO : public code::MediationAdSettingsSO {
public:
    void Fields(core::FieldTable& fields) override {
        MediationAdSettingsSO::Fields(fields);
        fields("useDebugAdProvider", UseDebugAdProvider);
    }

    bool UseDebugAdProvider = false;
};

} // namespace tarnwick::vyk
