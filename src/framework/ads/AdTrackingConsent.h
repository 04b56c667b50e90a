#pragma once

#include <functional>

namespace tarnwick::code {

/// Asks the player whether ads may track them.
class IAdTrackingConsentProvider {
public:
    virtual ~IAdTrackingConsentProvider() = default;

    virtual void InitConsentForm() = 0;
    virtual void DefineConsent(const std::function<void(bool)>& onComplete) = 0;

    /// Asks a player who has already answered again.
    virtual void ResetConsent() = 0;
};

/// Asks nothing, and never calls back.
class EmptyAdTrackingConsentProvider : public IAdTrackingConsentProvider {
public:
    void InitConsentForm() override {}
    void DefineConsent(const std::function<void(bool)>& /*onComplete*/) override {}
    void ResetConsent() override {}
};

} // namespace tarnwick::code
