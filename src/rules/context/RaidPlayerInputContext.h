#pragma once

#include "framework/log/Log.h"
#include "framework/log/TextForm.h"
#include "rules/context/BasePlayerInputContext.h"
#include "rules/view/RaidViews.h"

#include <string>

namespace tarnwick::vyk {

/// The views of the raid scene, as its controllers need them.
class RaidPlayerInputContext : public BasePlayerInputContext<IRaidCameraView> {
public:
    RaidPlayerInputContext() {
        WaitFor(Hero);
        WaitFor(Raid);
    }

    /// When it was made, to tell one raid's context from another's.
    const std::string Id = code::ToString(code::Log::UtcNow());

    ViewNotifier<IHeroView> Hero;
    ViewNotifier<IRaidView> Raid;

    /// Kept up by the input controller, which turns this section.
    core::Handle<ISectionView> CurrentHeroSection;
};

} // namespace tarnwick::vyk
