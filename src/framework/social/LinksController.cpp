/*
 * Registers the link buttons' handlers by name in a call table and opens their addresses through
 * the device. Each derived controller adds its own entries to those of the base.
 */
#include "framework/social/LinksController.h"

#include "engine/Engine.h"
#include "engine/scene/CallList.h"

namespace tarnwick::code {

void BaseLinksController::Calls(engine::CallTable& calls) {
    // The text is the name a scene binds to, so it has to stay the same even if the method is
    // renamed.
    calls("OpenFacebookPage", this, &BaseLinksController::OpenFacebookPage);
    calls("OpenTwitterPage", this, &BaseLinksController::OpenTwitterPage);
    calls("OpenInstagramPage", this, &BaseLinksController::OpenInstagramPage);
    calls("OpenPatreonPage", this, &BaseLinksController::OpenPatreonPage);
    calls("OpenQuorvalePage", this, &BaseLinksController::OpenQuorvalePage);
    calls("OpenFennixPage", this, &BaseLinksController::OpenFennixPage);
    calls("ShareGame", this, &BaseLinksController::ShareGame);
}

void BaseLinksController::OpenURL(std::string_view url) {
    GetEngine().GetDevice().OpenAddress(std::string(url));
}

void LinksController::Calls(engine::CallTable& calls) {
    // Calls is overridden, not merged, so without this line the seven shared entries would be
    // missing.
    BaseLinksController::Calls(calls);
    calls("OpenPlumtidePage", this, &LinksController::OpenPlumtidePage);
}

void SocialLinksController::Calls(engine::CallTable& calls) {
    BaseLinksController::Calls(calls);
    calls("OpenDuskhollowPage", this, &SocialLinksController::OpenDuskhollowPage);
    calls("OpenPrivacyPolicyPage", this, &SocialLinksController::OpenPrivacyPolicyPage);
}

} // namespace tarnwick::code
