/*
 * Collects the link targets as compile-time constants, which the link controllers pass to OpenURL.
 * Being inline, each is a single object however many source files include it.
 */
#pragma once

#include <string_view>

/// The addresses that the link buttons open. They stand under example.com until the game has real ones.
namespace tarnwick::code::links {

inline constexpr std::string_view FACEBOOK_URL = "https://example.com/tarnwick/facebook";
inline constexpr std::string_view TWITTER_URL = "https://example.com/tarnwick/twitter";
inline constexpr std::string_view INSTAGRAM_URL = "https://example.com/tarnwick/instagram";
inline constexpr std::string_view PATREON_URL = "https://example.com/tarnwick/patreon";
inline constexpr std::string_view PRIVACY_POLICY_LINK = "https://example.com/tarnwick/privacy";

inline constexpr std::string_view ANDROID_LINK = "https://example.com/store/apps/details?id=com.tarnwick.quorvale";
inline constexpr std::string_view IOS_LINK = "https://example.com/app/id1000000001";
// Uses the market scheme, which Android hands to an installed store app, rather than a web page
// address.
inline constexpr std::string_view QUORVALE_LINK = "market://details?id=com.tarnwick.quorvale";

// The referrer is itself a name and value pair. Its inner equals sign is written as %3D so that
// the pair stays one parameter value; the two links below do the same.
inline constexpr std::string_view FENNIX_LINK =
    "https://example.com/store/apps/details?id=com.tarnwick.fennix&referrer=utm_source%3Dquorvale";
inline constexpr std::string_view DUSKHOLLOW_LINK =
    "https://example.com/store/apps/details?id=com.tarnwick.duskhollow&referrer=utm_source%3Dquorvale";
inline constexpr std::string_view PLUMTIDE_LINK =
    "https://example.com/store/apps/details?id=com.tarnwick.plumtide&referrer=utm_source%3Dquorvale";

} // namespace tarnwick::code::links
