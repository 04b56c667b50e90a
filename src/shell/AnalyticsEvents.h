/*
 * Holds the strings under which tutorial, area, revenue, level and defeat events are reported.
 * Composition sends the two revenue events itself, when the ad and purchase services signal
 * income.
 */
#pragma once

namespace tarnwick::vyk {

/// The name of every analytics event that the game sends.
struct AnalyticsEvents {
    // The string is what reaches analytics, not the constant's name: AREA_EXPLORED goes out as
    // explore_area. Renaming a constant changes no report, while editing its string starts a
    // separate event.
    static constexpr const char* TUTORIAL_START = "tutorial_start";
    static constexpr const char* TUTORIAL_COMPLETE = "tutorial_complete";
    static constexpr const char* TUTORIAL_ENEMIES_DEFEATED = "tutorial_enemies_defeated";
    static constexpr const char* TUTORIAL_STEP_COMPLETE = "tutorial_step_complete";
    static constexpr const char* AREA_EXPLORED = "explore_area";
    static constexpr const char* AREA_CONQUERED = "conquer_area";
    static constexpr const char* AREA_UPGRADED = "upgrade_area";
    static constexpr const char* REVENUE_AD_IMPRESSION = "fnx_ad_impression";
    static constexpr const char* REVENUE_IAP_PRODUCT_PURCHASE = "fnx_in_app_purchase";
    static constexpr const char* LEVEL_START = "level_start";
    static constexpr const char* LEVEL_FINISH = "level_finish";
    static constexpr const char* LEVEL_RESTART = "level_restart";
    static constexpr const char* LEVEL_CANCEL = "level_cancel";
    static constexpr const char* ENEMY_DEFEAT = "enemy_defeat";
    static constexpr const char* USER_DEFEAT = "user_defeat";
};

} // namespace tarnwick::vyk
