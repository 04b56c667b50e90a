/*
 * Two actions under the command "ads", each a free function that the constructor lists with its
 * name and help text: one resets the consent through the ad service, the other goes past the
 * services to the SDK of the current device.
 */
#include "engine/Engine.h"
#include "engine/sdk/IAdMediationSdk.h"
#include "framework/ads/BaseAdService.h"
#include "shell/debug/DebugCommands.h"

namespace tarnwick::vyk {

namespace {

using code::SimpleLocator;

void ResetConsent(const std::string& /*parameters*/, SimpleLocator& services, SimpleLocator& /*entityFactories*/) {
    services.Get<code::BaseAdService>()->AdTrackingConsentProvider().ResetConsent();
}

void ShowDebugger(const std::string& /*parameters*/, SimpleLocator& /*services*/, SimpleLocator& /*entityFactories*/) {
    engine::Engine::Current().GetDevice().GetSdk<engine::IAdMediationSdk>().ShowMediationDebugger();
}

} // namespace

AdsDebugCommand::AdsDebugCommand()
    : BaseDebugCommand("ads", {{"resetconsent", ResetConsent, "- reset CMP consent"},
                               {"debug", ShowDebugger, "- show the ad mediation debug window"}}) {}

} // namespace tarnwick::vyk
