/*
 * Ties a service's clean-up to the end of the raid by subscribing it to the raid context's Cleaned
 * signal.
 */
#include "rules/raid/BaseRaidRelatedModelService.h"

#include "core/DynamicTypeName.h"
#include "framework/log/Log.h"
#include "rules/context/GameContext.h"

namespace tarnwick::vyk {

void ClearWithRaid(const code::BaseService& service, core::Action clear) {
    service.Locator->Get<GameContext>()->RaidContext.Cleaned.Subscribe(&service, [&service, clear = std::move(clear)] {
        // Checked first, so that the type name is not built for a line that would not be shown.
        if (code::Log::IsShown(code::LogPrefix::APP)) {
            code::Log::log(code::LogPrefix::APP, "OnRaidContextCleaned {}", core::DynamicTypeName(typeid(service)));
        }
        clear();
    });
}

} // namespace tarnwick::vyk
