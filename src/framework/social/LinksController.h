#pragma once

#include "engine/scene/Component.h"
#include "framework/social/Links.h"

namespace tarnwick::code {

/// Offers buttons the maker's pages, which open in the system's browser or store app.
class BaseLinksController : public engine::Component {
public:
    void Calls(engine::CallTable& calls) override;

    static void OpenURL(std::string_view url);

    void OpenFacebookPage() const { OpenURL(links::FACEBOOK_URL); }
    void OpenTwitterPage() const { OpenURL(links::TWITTER_URL); }
    void OpenInstagramPage() const { OpenURL(links::INSTAGRAM_URL); }
    void OpenPatreonPage() const { OpenURL(links::PATREON_URL); }
    void OpenQuorvalePage() const { OpenURL(links::QUORVALE_LINK); }
    void OpenFennixPage() const { OpenURL(links::FENNIX_LINK); }

    /// The game shares nothing; a scene may bind the call all the same.
    void ShareGame() const {}
};

/// The links of the promotional screens.
class LinksController : public BaseLinksController {
public:
    void Calls(engine::CallTable& calls) override;

    void OpenPlumtidePage() const { OpenURL(links::PLUMTIDE_LINK); }
};

/// The links of the settings.
class SocialLinksController : public BaseLinksController {
public:
    static constexpr std::string_view SHARE_SUBJECT_KEY = "ui.text.shareImage.subject";
    static constexpr std::string_view SHARE_TEXT_KEY = "ui.text.shareImage.text";

    void Calls(engine::CallTable& calls) override;

    void OpenDuskhollowPage() const { OpenURL(links::DUSKHOLLOW_LINK); }
    void OpenPrivacyPolicyPage() const { OpenURL(links::PRIVACY_POLICY_LINK); }
};

} // namespace tarnwick::code
