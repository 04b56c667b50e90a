#pragma once

#include "platform/sdk/LocalAdMediation.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/sdk/LocalStore.h"

namespace tarnwick::platform {

/// The stand-ins for the three outside services. The device owns them; a test reaches their `State` through these.
struct LocalSdks {
    LocalAdMediation& ads;
    LocalAnalytics& analytics;
    LocalStore& store;
};

/// Call before an engine starts on the device. Throws a DataError when the store's catalogue is broken.
LocalSdks InstallLocalSdks(engine::Device& device);

} // namespace tarnwick::platform
