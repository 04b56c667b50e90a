/*
 * Holds a player's preferences as plain data, together with the asset that carries them. Both
 * describe themselves through Fields, which ties each member to a text key.
 */
#pragma once

#include "core/DataAsset.h"

namespace tarnwick::code::player {

enum class ScreenOrientation { PORTRAIT, PORTRAIT_UPSIDE_DOWN, LANDSCAPE_LEFT, LANDSCAPE_RIGHT, AUTO_ROTATION };

/// General preferences of a player, for games that keep no profile entity of their own.
struct PlayerProfile {
    enum class GraphicsQualityEnum { HIGH, STANDARD, LOW };

    // Each member is listed under its own name, so a new one needs an entry here as well as a
    // declaration. Renaming a key changes the name that data is matched by.
    void Fields(core::FieldTable& fields) {
        fields("name", name)("language", language)("muteMusic", muteMusic)("muteSound", muteSound);
        fields("gameRatingState", gameRatingState)("gameLikedButNotRated", gameLikedButNotRated);
        fields("gameRatingLastRequestTime", gameRatingLastRequestTime);
        fields("privacyPolicyAccepted", privacyPolicyAccepted)("adStatementWatched", adStatementWatched);
        fields("gdprConsentState", gdprConsentState);
        fields("graphicsQuality", graphicsQuality)("screenOrientation", screenOrientation);
    }

    std::string name;
    std::string language;
    bool muteMusic = false;
    bool muteSound = false;
    bool gameRatingState = false;
    bool gameLikedButNotRated = false;
    std::int64_t gameRatingLastRequestTime = 0;
    bool privacyPolicyAccepted = false;
    bool adStatementWatched = false;
    std::int8_t gdprConsentState = 0;
    // HIGH is the enumerator with value 0, so the default has to be named; a zeroed field would
    // mean HIGH. The same holds for PORTRAIT in the next member.
    GraphicsQualityEnum graphicsQuality = GraphicsQualityEnum::STANDARD;
    ScreenOrientation screenOrientation = ScreenOrientation::AUTO_ROTATION;
};

/// A PlayerProfile as a data asset.
class ScriptablePlayerProfile : public core::DataAsset {
public:
    // Nests the whole profile under one key instead of mixing its fields into the asset's own.
    void Fields(core::FieldTable& fields) override { fields("data", data); }

    PlayerProfile data;
};

} // namespace tarnwick::code::player
