#pragma once

#include "engine/scene/Component.h"

namespace tarnwick::code {

/// The game's name with the attribution service.
struct AttributionHelper {
    /// A placeholder until the game is registered there.
    static constexpr std::string_view APP_TOKEN = "quorvale0000";
};

/// Names the events that are reported to social networks.
class SocialNetworkAnalytics : public engine::Component {
public:
    static constexpr std::string_view REWARDED_VIDEO_EVENT = "rewarded_video";
};

} // namespace tarnwick::code
