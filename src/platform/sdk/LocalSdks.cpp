#include "platform/sdk/LocalSdks.h"

namespace tarnwick::platform {

LocalSdks InstallLocalSdks(engine::Device& device) {
    const auto ads = std::make_shared<LocalAdMediation>();
    const auto analytics = std::make_shared<LocalAnalytics>(device);
    const auto store = std::make_shared<LocalStore>(device);
    device.InstallSdk<engine::IAdMediationSdk>(ads);
    device.InstallSdk<engine::IAnalyticsSdk>(analytics);
    device.InstallSdk<engine::IStoreSdk>(store);
    return {*ads, *analytics, *store};
}

} // namespace tarnwick::platform
