#pragma once

#include "framework/log/Log.h"
#include "framework/model/BaseModelService.h"
#include "rules/context/GameContext.h"

namespace tarnwick::vyk {

/// A model service whose models live only while the world-map scene runs. The game context must exist before it.
template <class Models> class BaseWorldMapRelatedModelService : public code::BaseModelService<Models> {
protected:
    BaseWorldMapRelatedModelService(Models& modelFactory, code::SimpleLocator& locator, std::string_view serviceName)
        : code::BaseModelService<Models>(modelFactory, locator) {
        locator.Get<GameContext>()->WorldMapUserInputContext.Cleaned.Subscribe(this, [this, serviceName] {
            code::Log::log(code::LogPrefix::APP, "OnWorldMapInputContextCleaned {}", serviceName);
            this->ModelFactory->Clear();
        });
    }
};

} // namespace tarnwick::vyk
