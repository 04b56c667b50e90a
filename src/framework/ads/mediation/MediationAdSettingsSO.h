#pragma once

#include "engine/sdk/IAdMediationSdk.h"
#include "framework/ads/BaseAdSettingsSO.h"

namespace tarnwick::code {

/// The ad settings, with what the mediation SDK needs besides.
class MediationAdSettingsSO : public BaseAdSettingsSO {
public:
    void Fields(core::FieldTable& fields) override {
        BaseAdSettingsSO::Fields(fields);
        fields("bannerPosition", BannerPosition)("bannerBackgroundColor", BannerBackgroundColor);
        fields("debugDeviceAdId", DebugDeviceAdId);
    }

    engine::BannerPosition BannerPosition{};
    engine::Color BannerBackgroundColor{0, 0, 0, 0};

    /// The device that gets test ads; empty for none.
    std::string DebugDeviceAdId;
};

} // namespace tarnwick::code
